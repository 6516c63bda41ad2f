#pragma once

#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// Asks whether to leave a friendly match. It opens once it is instantiated, and destroys itself when it is closed.
/// It leaves the dimmer to the menu that it covers.
class ExitMatchDialogPopup : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(pw::CustomButton* yesButton MEMBER _yesButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* noButton MEMBER _noButton REQUIRED)

protected:
    void OnStarted() override;
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;
    void OnPostExitTransition() override;

private:
    Routine PushWhenTheStackIsFree();
    void RequestDisconnect();

    Ref<CustomButton> _yesButton;
    Ref<CustomButton> _noButton;
};

} // namespace pw
