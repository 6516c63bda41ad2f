/*
 * Opens and closes the settings panel and keeps its version and id texts current. The open button
 * pushes the panel; entering then refreshes the texts, activates the window and shows the dimmer.
 * Closing hides the dimmer and deactivates the window once the panel has left the stack. The id
 * text and the copy button both read the client session, which may be missing.
 */
#include "Scripts/UI/Settings/SettingsMenu.h"

#include "Platform/Services/Device/Sharing.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Infrastructure/Utilities/AppVersion.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Account/BusyOverlay.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(SettingsMenu)

namespace {

constexpr float EnterDuration = 0.2f;
constexpr float ExitDuration = 0.25f;
constexpr int ClicksForAdTestSuite = 10;

} // namespace

std::string SettingsMenu::ShownAccountId() {
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    return session ? session->GetAccountId() : "N/A";
}

void SettingsMenu::OnCreated() {
    MenuPanel::OnCreated();
    if (_openButton)
        _openButton->OnClick.Subscribe(this, &SettingsMenu::OnOpenButtonClicked);
    _playerIdButton->OnClick.Subscribe(this, &SettingsMenu::OnPlayerIdButtonClicked);
    _closeButton->OnClick.Subscribe(this, &SettingsMenu::OnCloseButtonClicked);
    // A recovery changes the id under the open menu.
    SkimmoAccountDetails::AccountDetailsChangedEvent.Subscribe(this, &SettingsMenu::SetPlayerIdText);
}

// The button is live while the menu under it is still coming in, and a push then would be dropped.
Routine SettingsMenu::OnOpenButtonClicked() {
    while (IsTransitioning())
        co_await NextFrame();
    // A second click may have waited in the loop as well, and pushes nothing once the menu is in
    // the stack.
    if (!IsInStack())
        Push(true, false);
}

void SettingsMenu::OnCloseButtonClicked() {
    PopAsync(true, true);
}

void SettingsMenu::OnBackButtonPressed() {
    if (IsActive() && !BusyOverlay::IsUp())
        PopAsync(false, true);
}

// Without the base's step, so that the header keeps its buttons.
void SettingsMenu::OnPreEnterTransition() {
    SetVersionText();
    SetPlayerIdText();
}

Task<> SettingsMenu::EnterTransition() {
    // The window is still active when the menu comes back from under another panel, so it scales
    // up only on a fresh opening.
    if (!_window->IsActiveSelf()) {
        _window->SetActive(true);
        Tweens::Scale(_window, 1, EnterDuration).From(0.9f).SetEase(Ease::OutBack);
    }
    OverlayBackground::Instance()->ShowBackground(GetCanvas(), EnterDuration);
    return Tweens::Fade(&GetCanvasGroup(), 1, EnterDuration).AsTask();
}

Task<> SettingsMenu::ExitTransition() {
    OverlayBackground::Instance()->Hide(ExitDuration);
    return Tweens::Fade(&GetCanvasGroup(), 0, ExitDuration).AsTask();
}

void SettingsMenu::OnPostExitTransition() {
    MenuPanel::OnPostExitTransition();
    // While the menu stays in the stack, its window stays active and the rows are not enabled
    // anew.
    if (!IsInStack())
        _window->SetActive(false);
}

void SettingsMenu::SetVersionText() {
    _versionText->SetText(AppVersion::GetVersionString());
}

void SettingsMenu::SetPlayerIdText() {
    _playerIdText->SetText("ID: " + ShownAccountId());
}

void SettingsMenu::OnPlayerIdButtonClicked() {
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    if (!session)
        return Log::Error("Player account details can't be null here.");

    Sharing::CopyToClipboard(session->GetAccountId());
    // Ends the note's earlier fade, so a quick second tap starts afresh: 1 s of delay, then 0.3 s
    // of fading.
    Tweens::Kill(_copiedNote);
    Tweens::Fade(_copiedNote, 0, 0.3f).From(1).SetDelay(1);

    // The count is not reset when the menu closes, so ten clicks spread over several openings also
    // raise the event. Clicks without a session have returned above and do not count.
    if (++_idButtonNumClicks == ClicksForAdTestSuite) {
        _idButtonNumClicks = 0;
        AdTestSuiteRequested.Raise();
    }
}

} // namespace pw

#include "moc_SettingsMenu.cpp"
