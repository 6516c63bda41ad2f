/*
 * Supplies ready-made messages for common situations and the reconnect attempt that one of them
 * offers. Most presets start from Dismissable() and add texts and buttons, and callers may adjust
 * the result before they show it. The button callbacks look up Instance() when clicked, so a
 * preset can be built before the dialog exists. TryReconnect reports a failure by showing a
 * further message.
 */
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Infrastructure/Errors/LocalizedErrorStrings.h"
#include "Scripts/Rules/ReasonCode.h"

namespace pw {

using namespace LocalizedErrorStrings;

namespace {

DialogPopup::Builder Dismissable() {
    return {.ShowOverlayBackground = true, .CanTapEmptyAreaToClose = true, .CanBeClosed = true};
}

const LocalizedString& SignInFailure(int errorCode) {
    switch (errorCode) {
    case SessionErrorCodes::AuthenticationInProgress: return ERROR_AUTHENTICATION_IN_PROGRESS;
    case SessionErrorCodes::InternetNotReachable: return ERROR_NO_INTERNET;
    case rules::ReasonCode::ProfileMissing: return ERROR_BC_MISSING_PROFILE;
    case rules::ReasonCode::AppTooOld: return ERROR_BC_APP_VERSION_NOT_SUPPORTED;
    // The player still sees which code it was, since TryReconnect puts the number into the text as
    // well.
    default: return ERROR_BC_UNKNOWN_AUTH_FAILED;
    }
}

} // namespace

DialogPopup::Builder DialogPopup::ExceptionPreset() {
    // The copy button passes false to keep the message open, because copying reads the labels and
    // the current request, which closing would clear.
    return Dismissable()
        .WithLocalizedText(ERROR_DIALOG_GENERIC_HEADER, LocalizedString("DIALOG_EXCEPTION_BODY"))
        .WithButton(LocalizedString("DIALOG_COPY_MESSAGE"), [] { Instance()->OnCopyMessageButtonClicked(); }, false);
}

DialogPopup::Builder DialogPopup::GenericOkPreset() {
    // With no text of its own, the button gets the dialog's default label.
    return Dismissable().WithButton({.Color = SkimmoFooterButtonColor::Green});
}

DialogPopup::Builder DialogPopup::ConnectionRequiredPreset() {
    // The button passes true, so this message has closed before TryReconnect starts and can show
    // its own.
    return Dismissable()
        .WithLocalizedText(LocalizedString("DIALOG_OFFLINE_HEADER"),
                           LocalizedString("DIALOG_OFFLINE_BODY").WithVariable("OfflineReason", ERROR_NO_SESSION))
        .WithButton(
            LocalizedString("DIALOG_RECONNECT"), [] { Instance()->TryReconnect(); }, true,
            SkimmoFooterButtonColor::Green);
}

DialogPopup::Builder DialogPopup::InsufficientFundsPreset() {
    // Has no button, so the footer is hidden and the player leaves by the close button, the back
    // key or a tap outside.
    return Dismissable().WithLocalizedText(LocalizedString("DIALOG_NO_FUNDS_HEADER"),
                                           LocalizedString("DIALOG_NO_FUNDS_BODY"));
}

DialogPopup::Builder DialogPopup::DisconnectedPreset() {
    // Does not start from Dismissable(), so the closing rules keep the builder's defaults.
    return Builder().WithOverlayBackground().WithLocalizedText(ERROR_DIALOG_GENERIC_HEADER, ERROR_LOST_CONNECTION);
}

DialogPopup::Builder DialogPopup::SessionErrorPreset() {
    return GenericOkPreset().WithLocalizedText(ERROR_SESSION_HEADER, ERROR_BC_UNKNOWN_AUTH_FAILED);
}

Task<> DialogPopup::TryReconnect() {
    const Ref<ClientSessionManager> session = SessionManager::TryGetSingleton<ClientSessionManager>();
    // Ends without a message if there is no client session, just as it does after a successful
    // sign-in.
    if (!session)
        co_return;
    try {
        const SharedSessionStatus status = co_await session->AuthenticatePlayer();
        if (status->IsAuthenticated)
            co_return;
        // For the code AppTooOld, ErrorCode becomes its number and ErrorMessage the text for an
        // unsupported app version.
        const LocalizedString body =
            ERROR_SESSION_GENERIC_BODY.WithVariable("ErrorCode", std::to_string(status->ErrorCode))
                .WithVariable("ErrorMessage", SignInFailure(status->ErrorCode));
        SessionErrorPreset().WithLocalizedText(ERROR_SESSION_HEADER, body).Show();
    } catch (const std::exception& error) {
        // Handled here because the button's callback drops the task, so no caller is there to
        // catch it.
        Log::Exception(error);
        ExceptionPreset().WithException(error).Show();
    }
}

} // namespace pw
