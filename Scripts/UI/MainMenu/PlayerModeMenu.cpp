/*
 * Fades the landing menu in and out and keeps the home tab in step with it. The tab is selected
 * when the menu starts in the stack or enters, and a click on it from elsewhere clears the stack
 * and pushes this menu again. That click is not listened to during an exit, so it cannot call the
 * menu back halfway through.
 */
#include "Scripts/UI/MainMenu/PlayerModeMenu.h"

#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(PlayerModeMenu)

void PlayerModeMenu::OnStarted() {
    if (IsInStack())
        MainMenuNavigationButton::SelectButtonForInit(_homeButton);
    MenuPanel::OnStarted();
    _homeButton->OnClick.Subscribe(this, &PlayerModeMenu::OnHomeTabClicked);
}

void PlayerModeMenu::OnBackButtonPressed() {
    // The check is a callable that may be unset, which counts as no tutorial.
    const bool isInTutorial = MatchScreen::IsTutorialActive && MatchScreen::IsTutorialActive();
    if (!isInTutorial && ActiveMenu() == this)
        ShowQuitGameDialog();
}

void PlayerModeMenu::OnPreEnterTransition() {
    MenuPanel::OnPreEnterTransition();
    if (const auto dimmer = OverlayBackground::Instance())
        dimmer->Hide(0);
    const auto session = SessionManager::TryGetSingleton<ClientSessionManager>();
    // The load is not awaited, so the menu fades in meanwhile.
    if (UserItemInventory::IsOutOfSync && session && session->IsAuthenticated())
        UserItemInventory::LoadCloudInventoryAsync();
}

Task<> PlayerModeMenu::EnterTransition() {
    MainMenuNavigationButton::SelectButtonForInit(_homeButton);
    return FadeTo(1, 0.4f);
}

void PlayerModeMenu::OnPreExitTransition() {
    _homeButton->OnClick.Unsubscribe(this, &PlayerModeMenu::OnHomeTabClicked);
}

Task<> PlayerModeMenu::ExitTransition() {
    return FadeTo(0, 0.3f);
}

void PlayerModeMenu::OnPostExitTransition() {
    MenuPanel::OnPostExitTransition();
    // Two exits can overlap: a cleared stack does not wait for the first.
    _homeButton->OnClick.Unsubscribe(this, &PlayerModeMenu::OnHomeTabClicked);
    _homeButton->OnClick.Subscribe(this, &PlayerModeMenu::OnHomeTabClicked);
}

void PlayerModeMenu::OnHomeTabClicked() {
    if (IsActive())
        return;
    // The clearing is not awaited either, so other menus may still be leaving when this one is
    // pushed.
    ClearStackAsync(true);
    Push();
}

Task<> PlayerModeMenu::FadeTo(float alpha, float seconds) {
    // A fade in the other direction may still be running on the same alpha.
    Tweens::Kill(&GetCanvasGroup());
    return Tweens::Fade(&GetCanvasGroup(), alpha, seconds).AsTask();
}

} // namespace pw

#include "moc_PlayerModeMenu.cpp"
