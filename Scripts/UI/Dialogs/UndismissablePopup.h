#pragma once

#include "Platform/Ui/Label.h"

namespace pw {

/// A message that covers everything and that the player cannot close.
class UndismissablePopup : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* localizedStringEvent MEMBER _localizedStringEvent REQUIRED)

public:
    void SetMessage(const LocalizedString& message);

private:
    Ref<Label> _localizedStringEvent;
};

} // namespace pw
