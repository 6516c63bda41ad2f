/*
 * Takes the player out of a tutorial to the main menu, by leaving the network game or by a scene
 * transition. Where a certain menu is to be open on arrival, the override is set before the scene
 * change begins.
 */
#include "Scripts/Tutorial/Steps/CompleteActions.h"

#include "Platform/Scene/Scenes.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/UI/Collection/BirdiesMenu.h"
#include "Scripts/UI/MainMenu/MainMenuManager.h"
#include "Scripts/UI/MainMenu/PlayerModeMenu.h"

namespace pw {

PW_QML_TYPE(ExitGameplay)
PW_QML_TYPE(LoadBirdieMenu)
PW_QML_TYPE(LoadMainMenu)

namespace {

Task<> WipeToMainMenu() {
    return TransitionManager::Instance()->FullTransitionToSceneAsync(MainMenuManager::SceneName);
}

} // namespace

Task<> ExitGameplay::Run() {
    if (_forceStackMainMenu)
        MenuPanel::SetOverrideMenuStack<PlayerModeMenu>(MainMenuManager::SceneName);
    NetworkGameManager::Singleton()->ExitGame();
    return {};
}

Task<> LoadBirdieMenu::Run() {
    if (ClientSessionManager::Singleton()->IsAuthenticated())
        MenuPanel::SetOverrideMenuStack<BirdiesMenu>(MainMenuManager::SceneName);
    if (const auto game = NetworkGameManager::Singleton())
        game->ExitGame();
    else
        co_await WipeToMainMenu();
    // ExitGame is not awaited, so the active scene is polled once a frame. The action thus
    // completes only when the main menu is there.
    while (Scenes::Active().Name() != MainMenuManager::SceneName)
        co_await NextFrame();
}

Task<> LoadMainMenu::Run() {
    return WipeToMainMenu();
}

} // namespace pw

#include "moc_CompleteActions.cpp"
