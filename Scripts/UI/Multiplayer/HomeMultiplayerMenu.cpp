/*
 * Fades a menu in and out on the shared stack and offers hosting or joining a friendly match.
 * Hosting runs in a free coroutine, because a failed attempt reloads the main menu scene and shows
 * its dialog there. A flag turns away further host and join presses until the attempt ends.
 */
#include "Scripts/UI/Multiplayer/HomeMultiplayerMenu.h"

#include "Platform/Scene/Scenes.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/MainMenu/MainMenuManager.h"

namespace pw {

PW_QML_TYPE(HomeMultiplayerMenu)

namespace {

constexpr float FadeSeconds = 0.3f;

/// Belongs to no menu, since a failure replaces the scene.
Task<> HostLobby() {
    // Declared outside the try because a handler cannot contain co_await: the handler only fills
    // the builder, and the recovery follows after it.
    DialogPopup::Builder failure;
    try {
        const Json details = SkimmoSerialization::SerializeJObject(SkimmoMatchDetails::CreateFriendlyMatchDetails());
        const Task<> hosting = ClientSessionManager::Singleton()->HostRelayServer(details);
        co_await hosting;
        co_return;
    } catch (const std::exception& error) {
        Log::Exception(error);
        failure = DialogPopup::ExceptionPreset().WithException(error);
    }
    // The player may have gone off to a hole while the attempt ran.
    if (Scenes::Active().Name() != MainMenuManager::SceneName)
        co_return;
    Scenes::Load(MainMenuManager::SceneName);
    TransitionManager::Instance()->Clear();
    co_await NextFrame();
    failure.Show();
}

} // namespace

void HomeMultiplayerMenu::OnCreated() {
    MenuPanel::OnCreated();
    // This button is optional, while the host and join buttons must be set.
    if (_multiplayerModeButton)
        _multiplayerModeButton->OnClick.Subscribe(this, [this] { Push(); });
    _hostButton->OnClick.Subscribe(this, &HomeMultiplayerMenu::OnHostButtonClicked);
    _joinButton->OnClick.Subscribe(this, &HomeMultiplayerMenu::OnJoinButtonClicked);
}

Task<> HomeMultiplayerMenu::EnterTransition() {
    return Tweens::Fade(&GetCanvasGroup(), 1, FadeSeconds).AsTask();
}

Task<> HomeMultiplayerMenu::ExitTransition() {
    return Tweens::Fade(&GetCanvasGroup(), 0, FadeSeconds).AsTask();
}

Task<> HomeMultiplayerMenu::OnHostButtonClicked() {
    // Tests and sets the flag in one step, so a second press during an attempt ends here.
    if (std::exchange(_isSettingUpHost, true))
        co_return;
    _busyIndicator->SetActive(true);
    // Unlike a plain this, the reference can tell after the wait whether the menu still exists.
    const Ref<HomeMultiplayerMenu> self = this;
    co_await HostLobby();
    // An attempt that fails at once has reloaded the scene before this could be suspended.
    if (!self)
        co_return;
    _busyIndicator->SetActive(false);
    _isSettingUpHost = false;
}

void HomeMultiplayerMenu::OnJoinButtonClicked() {
    // The dialog enters with its transition, while this menu's own fade-out is skipped.
    if (!_isSettingUpHost)
        Instantiate<MenuPanel>(_joinDialog).Push(true, false);
}

} // namespace pw

#include "moc_HomeMultiplayerMenu.cpp"
