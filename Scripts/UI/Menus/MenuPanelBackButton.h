#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// A button that also pops the top menu.
class MenuPanelBackButton : public CustomButton {
    Q_OBJECT
    Q_PROPERTY(bool playEnterTransition MEMBER _playEnterTransition)
    Q_PROPERTY(bool playExitTransition MEMBER _playExitTransition)

public:
    void OnSubmit() override;

private:
    bool _playEnterTransition = true;
    bool _playExitTransition = true;
};

} // namespace pw
