#pragma once

#include "Scripts/UI/MainMenu/MainMenuNavigationButton.h"
#include "Scripts/UI/Menus/MenuPanel.h"

namespace pw {

/// The landing menu, to which the home tab leads back. The menus that its buttons open bind themselves to them.
class PlayerModeMenu : public MenuPanel {
    Q_OBJECT
    Q_PROPERTY(pw::MainMenuNavigationButton* homeButton MEMBER _homeButton)

public:
    ButtonBehaviour SettingsButtonDisplayBehaviour() const override { return ButtonBehaviour::Show; }
    bool IsLandingMenu() const override { return true; }

protected:
    void OnStarted() override;
    void OnBackButtonPressed() override;
    void OnPreEnterTransition() override;
    Task<> EnterTransition() override;
    void OnPreExitTransition() override;
    Task<> ExitTransition() override;
    void OnPostExitTransition() override;

private:
    void OnHomeTabClicked();
    Task<> FadeTo(float alpha, float seconds);

    Ref<MainMenuNavigationButton> _homeButton;
};

} // namespace pw
