/*
 * Offers two ways to a menu: pushing it within the scene, or preparing a menu stack and then
 * changing to the main menu's scene.
 */
#include "Scripts/UI/MainMenu/MenuButtons.h"

#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/UI/MainMenu/MainMenuManager.h"

namespace pw {

PW_QML_TYPE(MenuOpener)
PW_QML_TYPE(GotoEggShopButton)

void MenuOpener::OnCreated() {
    _button->OnClick.Subscribe(this, [menu = Ref(&Require<MenuPanel>())] { menu->Push(); });
}

void GotoEggShopButton::OnSubmit() {
    CustomButton::OnSubmit();
    if (!IsUsable() || WaitingForConnection() || TransitionManager::IsTransitioning())
        return;
    // Set before the transition, so that the stack is ready when the scene's menus start.
    MenuPanel::SetOverrideMenuStack(MainMenuManager::SceneName, {"PlayerModeMenu", "ShopMenu"});
    TransitionManager::Instance()->FullTransitionToSceneAsync(MainMenuManager::SceneName);
}

} // namespace pw

#include "moc_MenuButtons.cpp"
