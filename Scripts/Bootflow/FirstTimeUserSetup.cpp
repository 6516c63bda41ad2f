/*
 * Holds the boot at a name screen until a name is stored or another account with a name takes
 * over. Execute shows the screen, waits for _isDone frame by frame and then fades the screen out.
 * Two listeners can set that flag, one for submitted names and one for changed account details.
 */
#include "Scripts/Bootflow/FirstTimeUserSetup.h"

#include "Platform/Core/KeyValueStore.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Bootflow/UsernameSelectorPanel.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(FirstTimeUserSetup)

namespace {

constexpr float FadeDuration = 0.3f;
constexpr const char* NameIsSetKey = SkimmoClientSessionManager::HasPlayerNameBeenSetKey;

SkimmoAccountDetails& Account() {
    return SkimmoClientSessionManager::Singleton()->AccountDetails();
}

} // namespace

Task<> FirstTimeUserSetup::Execute() {
    // Taken before the screen opens, so that a recovered account can later be told from the one
    // the boot began with.
    _initialAccountId = Account().AccountId;
    // Every returning account gets the flag, also one whose player quit at this very screen.
    if (PreferencesStore().GetBool(NameIsSetKey) && !Account().PlayerName.empty()) {
        Log::Info("First time user setup skipped.");
        co_return;
    }

    _firstTimeUserUI = &Instantiate(_firstTimeUserUITemplate);
    OverlayBackground::Instance()->ShowBackground(_firstTimeUserUI->Require<Canvas>(), FadeDuration, 1);
    Tweens::Fade(&_firstTimeUserUI->Require<CanvasGroup>(), 1, FadeDuration).From(0.f);
    co_await WaitForNameOrRecovery();
    co_await Close();
}

Task<> FirstTimeUserSetup::WaitForNameOrRecovery() {
    _panel = _firstTimeUserUI->GetComponentInChildren<UsernameSelectorPanel>();
    // Without the panel no name could ever be submitted, so waiting would hold the boot for good.
    // Execute goes on to close the screen.
    if (!_panel) {
        Log::Error("'{0}' has no UsernameSelectorPanel.", _firstTimeUserUITemplate.Name());
        co_return;
    }

    const Mortal listener;
    _panel->UsernameSubmitted.Subscribe(&listener, [this](const std::string& userName) {
        // Drops a name that is sent while the previous one is still under way. After a refusal the
        // task is complete, so the next attempt passes.
        if (_submission.IsCompleted())
            _submission = OnUserNameSubmitted(userName);
    });
    SkimmoAccountDetails::AccountDetailsChangedEvent.Subscribe(&listener, [this] { OnAccountDetailsChanged(); });
    while (!_isDone)
        co_await NextFrame();
}

// The name is taken by value because the coroutine outlives the event that delivered it.
Task<> FirstTimeUserSetup::OnUserNameSubmitted(std::string userName) {
    const auto session = SkimmoClientSessionManager::Singleton();
    if (session->IsAuthenticated()) {
        const std::optional<std::string> stored = co_await session->SetPlayerNameAsync(userName);
        // A backend that could not be reached has signed the session out, and hears of the name at the next sign-in.
        if (!stored && session->IsAuthenticated()) {
            // The panel may have gone during the await. _isDone stays false, so the player can try
            // another name.
            if (_panel)
                _panel->ShowRefusal();
            co_return;
        }
        // The name as the backend returned it wins over the typed one, which is kept only when
        // nothing came back.
        userName = stored.value_or(userName);
    }

    Account().PlayerName = userName;
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    PreferencesStore().SetBool(NameIsSetKey, true);
    PreferencesStore().Save();
    _isDone = true;
}

void FirstTimeUserSetup::OnAccountDetailsChanged() {
    // A first sign-in that comes late also changes the id, but brings no name.
    if (Account().AccountId != _initialAccountId && !Account().PlayerName.empty())
        _isDone = true;
}

Task<> FirstTimeUserSetup::Close() {
    auto& group = _firstTimeUserUI->Require<CanvasGroup>();
    group.SetInteractable(false);
    // A fade-in that is still running would work on the same group as the fade-out.
    Tweens::Kill(&group);
    const Task<> fade = Tweens::Fade(&group, 0, FadeDuration).AsTask();
    const Task<> undim = OverlayBackground::Instance()->Hide(0.2f);
    // Both animations are already running, so the wait takes about 0.3 seconds, not 0.5. The
    // screen must outlive the fade of its group.
    co_await WhenAll(fade, undim);
    _firstTimeUserUI->Destroy();
}

} // namespace pw

#include "moc_FirstTimeUserSetup.cpp"
