#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/UI/Buttons/CustomButton.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// The main menu's page for hosting or joining a lobby. It only starts the attempt: when one succeeds, the app flow
/// leaves the scene.
class HomeMultiplayerMenu : public MenuPanel {
    Q_OBJECT
    /// Elsewhere in the scene; opens this page.
    Q_PROPERTY(pw::CustomButton* multiplayerModeButton MEMBER _multiplayerModeButton)
    Q_PROPERTY(pw::CustomButton* hostButton MEMBER _hostButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* joinButton MEMBER _joinButton REQUIRED)
    Q_PROPERTY(QString joinDialog MEMBER _joinDialog REQUIRED)
    /// Active while a lobby is being opened.
    Q_PROPERTY(pw::RectItem* busyIndicator MEMBER _busyIndicator REQUIRED)

public:
    ButtonBehaviour BackButtonDisplayBehaviour() const override { return ButtonBehaviour::Show; }

protected:
    void OnCreated() override;
    Task<> EnterTransition() override;
    Task<> ExitTransition() override;

private:
    Task<> OnHostButtonClicked();
    void OnJoinButtonClicked();

    Ref<CustomButton> _multiplayerModeButton, _hostButton, _joinButton;
    Template _joinDialog;
    Ref<RectItem> _busyIndicator;
    bool _isSettingUpHost = false;
};

} // namespace pw
