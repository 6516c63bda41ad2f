/*
 * Recovers an account by e-mail address and password. A click notes the dimmer's state and opens
 * the e-mail dialog; a submit pops it, covers the screen and tries to sign in. After a failure the
 * message is shown while the player is signed in again. Listeners hear the outcome either way.
 */
#include "Scripts/UI/Account/SkimmoRecoverAccount.h"

#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Account/EmailEntryDialog.h"
#include "Scripts/UI/Screen/OverlayBackground.h"

namespace pw {

PW_QML_TYPE(SkimmoRecoverAccount)

namespace {

constexpr float FailureTextDuration = 2;

} // namespace

void SkimmoRecoverAccount::OnCreated() {
    _button->OnClick.Subscribe(this, &SkimmoRecoverAccount::OnRecoverClicked);
}

void SkimmoRecoverAccount::OnEnabled() {
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    // Hides the button, rather than greying it, when there is no session manager or no network at
    // the moment of enabling.
    _button->Object().SetActive(session && session->BC->IsNetworkReachable());
}

void SkimmoRecoverAccount::OnRecoverClicked() {
    const Ref<SkimmoRecoverAccount> self = this;
    _overlay.Remember();
    EmailEntryDialog::Show({
        .CanBeClosed = true,
        .CanTapEmptyAreaToDismiss = true,
        .HeaderLocalizedString = _recoverEmailHeaderLocalizedString,
        .BodyLocalizedString = _recoverEmailDescriptionLocalizedString,
        .SubmittedCallback = [self](const std::string& email,
                                    const std::string& password) { self->OnRecoveryDetailsSubmitted(email, password); },
        .CancelledCallback = [self] { self->OnCancelled(); },
    });
}

void SkimmoRecoverAccount::OnCancelled() {
    _overlay.Restore();
    MenuPanel::PopAsync(true, true);
}

// Takes the strings by value, since the dialog clears its fields while this is still waiting.
Task<> SkimmoRecoverAccount::OnRecoveryDetailsSubmitted(std::string email, std::string password) {
    MenuPanel::PopAsync(true, true);
    bool hasRecovered = false;
    {
        // The name screen hides the dimmer and destroys this as soon as it sees the recovered account.
        const Finally restore([overlay = _overlay] {
            // Leaves the dimmer alone if it has been hidden or moved to another order meanwhile.
            // The lambda holds a copy of the overlay and so does not need `this`.
            if (BusyOverlay::IsUp())
                overlay.Restore();
        });
        _overlay.Show();
        OverlayBackground::Instance()->ShowText(_recoveringAccountLocalizedString);

        const Task<bool> attempt = TryRecover(std::move(email), std::move(password));
        hasRecovered = co_await attempt;
        if (!hasRecovered) {
            const Task<> failureShown = OverlayBackground::Instance()->ShowText(_recoveryFailedLocalizedString);
            // Started before the waits below, so signing in and reading the message overlap and
            // the overlay stays for the longer of the two.
            const auto signingIn = SkimmoClientSessionManager::Singleton()->AuthenticatePlayer();
            // The failure stays that long once it has faded in, so that it can be read.
            co_await failureShown;
            co_await DelayRealtime(FailureTextDuration);
            co_await signingIn;
        }
    }
    // Raised outside the block, so the dimmer has been dealt with before a listener reacts.
    RecoveryAttemptFinishedEvent.Raise(hasRecovered);
}

Task<bool> SkimmoRecoverAccount::TryRecover(std::string email, std::string password) {
    // A refused sign-in and a thrown error both come back as false, which gives the caller a
    // single failure path.
    try {
        const auto attempt =
            SkimmoClientSessionManager::Singleton()->RecoverAccountWithEmailCredentials(email, password);
        const SharedBrainCloudSessionStatus status = co_await attempt;
        co_return status->IsAuthenticated;
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return false;
    }
}

} // namespace pw

#include "moc_SkimmoRecoverAccount.cpp"
