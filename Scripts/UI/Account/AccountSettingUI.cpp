/*
 * Keeps the account rows in step with the session and carries out what they start. A refresh greys
 * the buttons, then frees them once the identities have been read, or frees recovery alone if the
 * server has refused this device. Securing runs from the e-mail dialog through attaching the
 * credentials and signing in with them to a fresh read of the identities. Deleting asks for the
 * player's name first and ends under a message that replaces the menu stack.
 */
#include "Scripts/UI/Account/AccountSettingUI.h"

#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"
#include "Scripts/Rules/ReasonCode.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Account/EmailEntryDialog.h"
#include "Scripts/UI/Buttons/Availability.h"
#include "Scripts/UI/Dialogs/ConfirmationDialog.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/Dialogs/UndismissablePopup.h"

namespace pw {

PW_QML_TYPE(AccountSettingUI)

namespace {

// Needs the session manager to exist. `Refresh`, which copes without one, uses `TryGetSingleton`
// instead.
SkimmoClientSessionManager& Session() {
    return *SkimmoClientSessionManager::Singleton();
}

// Ignores case, also beyond ASCII, which is why it goes through `QString`: "Birdie" equals
// "BIRDIE". Spaces count, so "Birdie " does not.
bool AreSameName(const std::string& left, const std::string& right) {
    return QString::fromStdString(left).toLower() == QString::fromStdString(right).toLower();
}

/// The server has refused what this device signs in with, so only a recovery can bring it back online.
bool IsLockedOut(const SessionStatus& status) {
    using namespace rules::ReasonCode;
    return status.ErrorCode == ProfileMissing || status.ErrorCode == ProfileMismatch ||
           status.ErrorCode == WrongPassword;
}

/// The backend speaks English, so the refusals that a player can put right have words of our own.
Exception AttachFailure(const BCErrorResponse& error) {
    // The backend's text stays the exception's message. For any reason other than the two below,
    // no localized string is attached.
    Exception failure(error.StatusMessage);
    if (error.ReasonCode == rules::ReasonCode::IdentityTaken)
        ExceptionExtensions::SetLocalizedString(failure, LocalizedString("ACCOUNT_EMAIL_TAKEN"));
    else if (error.ReasonCode == rules::ReasonCode::InvalidCredentials)
        ExceptionExtensions::SetLocalizedString(failure, LocalizedString("ACCOUNT_CREDENTIALS_INVALID"));
    return failure;
}

} // namespace

void AccountSettingUI::OnCreated() {
    _secureAccountButton->OnClick.Subscribe(this, &AccountSettingUI::OnSecureAccountButtonClicked);
    _deleteAccountButton->OnClick.Subscribe(this, &AccountSettingUI::OnDeleteAccountButtonClicked);
    _recoverAccountButton->RecoveryAttemptFinishedEvent.Subscribe(this, &AccountSettingUI::OnRecoveryAttemptFinished);
}

void AccountSettingUI::OnEnabled() {
    Refresh();
}

// A failed attempt refreshes as well: it ended the old session, and the sign-in that followed may
// have left another state.
void AccountSettingUI::OnRecoveryAttemptFinished(bool /*hasRecovered*/) {
    Refresh();
}

void AccountSettingUI::Refresh() {
    // Grey first, because the read below takes time. With no session manager, or offline without
    // being locked out, the rows stay like this.
    SetButtonsAvailable(false);
    const auto session = SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
    const bool isSignedIn = session && session->IsAuthenticated();
    _offlineHint->SetActive(!isSignedIn);
    // The read is not awaited. `Refresh` returns while it runs, and the rows come to life from
    // inside it.
    if (isSignedIn)
        GetIdentitesAsync();
    else if (session && IsLockedOut(*session->CurrentSessionStatus()))
        SetAvailable(_recoverAccountButton->Button(), true);
}

void AccountSettingUI::SetButtonsAvailable(bool areAvailable) {
    SetAvailable(*_secureAccountButton, areAvailable);
    SetAvailable(_recoverAccountButton->Button(), areAvailable);
    SetAvailable(*_deleteAccountButton, areAvailable);
}

Task<AccountSettingUI::Identities> AccountSettingUI::GetIdentitesAsync() {
    const auto call = Session().GetAccountIdentitiesAsync();
    const std::optional<Identities> identities = co_await call;
    // The hint and the rows are settled before the throw, so they are right whether or not a
    // caller handles the failure. A failed read leaves `_identities` at its last value.
    _offlineHint->SetActive(!identities);
    SetButtonsAvailable(identities.has_value());
    if (!identities)
        throw Exception("The account's identities could not be read.");
    _identities = *identities;
    co_return _identities;
}

void AccountSettingUI::OnSecureAccountButtonClicked() {
    // An account that already has an e-mail identity has nothing to attach, so the player is only
    // shown the address it is secured with.
    if (const auto email = _identities.find(AuthenticationType::Email); email != _identities.end())
        return ShowAccountSecuredPopup(email->second);

    const Ref<AccountSettingUI> self = this;
    // `AttachEmailCredentials` later restores what is noted here.
    _overlay.Remember();
    // `AutoCloseAfterClick` stays false, so both callbacks must pop the dialog themselves.
    EmailEntryDialog::Show({
        .CanBeClosed = true,
        .CanTapEmptyAreaToDismiss = true,
        .HeaderLocalizedString = LocalizedString("ACCOUNT_SECURE"),
        .BodyLocalizedString = LocalizedString("ACCOUNT_SECURE_BODY"),
        .SubmittedCallback = [self](const std::string& email,
                                    const std::string& password) { self->AttachEmailCredentials(email, password); },
        .CancelledCallback = [self] { self->OnEmailEntryCancelled(); },
    });
}

void AccountSettingUI::OnEmailEntryCancelled() {
    MenuPanel::PopAsync(true, true);
}

Task<> AccountSettingUI::AttachEmailCredentials(std::string email, std::string password) {
    // Closing is started but not awaited yet, so the dialog goes away while the backend call is
    // already under way beneath the overlay.
    const Task<> closing = MenuPanel::PopAsync(true, true);
    _overlay.Show();
    try {
        const auto attaching = Session().AttachEmailIdentityAsync(email, password);
        const BCResponse response = co_await attaching;
        // Waits out the pop before the response is judged, so that the popup for a refusal does
        // not meet a dialog that is still closing.
        co_await closing;
        if (response.Error)
            throw AttachFailure(*response.Error);

        const Task<> signingIn = SignInWithAttachedEmail(email, password);
        co_await signingIn;
        co_await GetIdentitesAsync();
        // Comes before the popup here and in the handler below, since a dialog takes the dimmer
        // for itself and a later restore would disturb it.
        _overlay.Restore();
        ShowAccountSecuredPopup(email);
    } catch (const std::exception& error) {
        _overlay.Restore();
        DialogPopup::ExceptionPreset().WithException(error).Show();
    }
}

Task<> AccountSettingUI::SignInWithAttachedEmail(std::string email, std::string password) {
    const auto attempt = Session().RecoverAccountWithEmailCredentials(email, password);
    const SharedBrainCloudSessionStatus status = co_await attempt;
    // Returning normally means signed in with the new credentials. Every other way out of here is
    // an exception, which the caller turns into a popup.
    if (status->IsAuthenticated)
        co_return;

    // The attempt has ended the old session.
    co_await Session().AuthenticatePlayer();
    Refresh();
    // Thrown only after the player has been signed in again and the rows refreshed, so the error
    // appears over a session that has been given its chance to return.
    throw Exception(status->ErrorMessage);
}

void AccountSettingUI::ShowAccountSecuredPopup(const std::string& email) {
    const LocalizedString body = LocalizedString("ACCOUNT_SECURED_BODY")
                                     .WithVariable("ProfileName", Session().AccountDetails().PlayerName)
                                     .WithVariable("EmailAddress", email);
    DialogPopup::GenericOkPreset().WithLocalizedText(LocalizedString("ACCOUNT_SECURED_HEADER"), body).Show();
}

void AccountSettingUI::OnDeleteAccountButtonClicked() {
    const Ref<AccountSettingUI> self = this;
    // Captured by value below, so what is typed is compared with the name as it was when the
    // dialog opened.
    const std::string name = Session().AccountDetails().PlayerName;
    ConfirmationDialog::Show({
        .CanBeClosed = true,
        .IsDestructive = true,
        .HeaderLocalizedString = LocalizedString("ACCOUNT_DELETE"),
        .BodyLocalizedString = LocalizedString("ACCOUNT_DELETE_BODY"),
        .BodyLocalizedStringArguments = {name},
        .YesButtonLocalizedString = LocalizedString("ACCOUNT_DELETE_CONFIRM"),
        .NoButtonLocalizedString = LocalizedString("ACCOUNT_DELETE_CANCEL"),
        .YesCallback = [self] { self->OnDeleteAccountConfirmationButtonClicked(); },
        .NoCallback = [self] { self->OnDeleteAccountCancelButtonClicked(); },
        .RequiresInput = true,
        .InputPlaceholderLocalizationText = "...",
        .InputValidation =
            [name](const std::string& typed) {
                // The verdict, paired with the message for a name that does not match.
                return std::pair(AreSameName(typed, name), LocalizedString("ACCOUNT_DELETE_WRONG_NAME"));
            },
    });
}

Task<> AccountSettingUI::OnDeleteAccountConfirmationButtonClicked() {
    // The first tap finds false and goes on, a second finds true and leaves. Only a failure resets
    // the flag, so a deleted account is not deleted again.
    if (std::exchange(_isDeleting, true))
        co_return;
    try {
        co_await Session().DeleteAccountAsync();
    } catch (const std::exception& error) {
        Log::Exception(error);
        _isDeleting = false;
        // The dialog may have been closed while the call ran, and then there is nothing to show
        // the error on.
        if (ConfirmationDialog::Instance()->IsInStack())
            ConfirmationDialog::Instance()->SetToErrorState(LocalizedString("ACCOUNT_DELETE_FAILED"));
        co_return;
    }
    Instantiate<UndismissablePopup>(_undismissablePopupTemplate).SetMessage(LocalizedString("ACCOUNT_DELETED"));
    // Leaves nothing under the message for the back key to reach.
    co_await WaitUntil([] { return !MenuPanel::IsTransitioning(); });
    MenuPanel::ClearStackAsync(false);
}

void AccountSettingUI::OnDeleteAccountCancelButtonClicked() {
    MenuPanel::PopAsync(true, true);
}

} // namespace pw

#include "moc_AccountSettingUI.cpp"
