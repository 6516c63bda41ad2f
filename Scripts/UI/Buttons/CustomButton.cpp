/*
 * Turns pointer and selection input into the button's events, and ties a button that needs a
 * connection to the session's status. A click passes through OnSubmit, which either explains why
 * the player is offline or raises OnClick. While enabled, such a button listens for status changes
 * and greys itself to match.
 */
#include "Scripts/UI/Buttons/CustomButton.h"

#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Infrastructure/Errors/LocalizedErrorStrings.h"
#include "Scripts/Rules/ReasonCode.h"
#include "Scripts/UI/Colors/ColorManager.h"
#include "Scripts/UI/Dialogs/AppUpdateRequiredDialog.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"

namespace pw {

PW_QML_TYPE(CustomButton)

namespace {

Ref<ClientSessionManager> Session() {
    return SessionManager::TryGetSingleton<ClientSessionManager>();
}

LocalizedArgument OfflineReason(const SessionStatus& status) {
    using namespace LocalizedErrorStrings;
    // Known codes get a localized text; any other shows the message that came with the status.
    switch (status.ErrorCode) {
    case SessionErrorCodes::AuthenticationInProgress: return ERROR_AUTHENTICATION_IN_PROGRESS;
    case SessionErrorCodes::InternetNotReachable: return ERROR_NO_INTERNET;
    case rules::ReasonCode::SessionExpired:
    case rules::ReasonCode::NoSession: return ERROR_NO_SESSION;
    case rules::ReasonCode::Unreachable: return ERROR_BC_UNREACHABLE;
    default: return status.ErrorMessage;
    }
}

void ExplainWhyOffline() {
    DialogPopup::Builder dialog = DialogPopup::ConnectionRequiredPreset();
    if (Session()) {
        const SessionStatus& status = *Session()->CurrentSessionStatus();
        // An outdated app gets a dialog of its own in place of the connection dialog. Without a
        // session manager, the connection dialog is shown with no reason filled in.
        if (status.ErrorCode == rules::ReasonCode::AppTooOld)
            return AppUpdateRequiredDialog::Show();
        dialog.BodyLocalizedString.SetVariable("OfflineReason", OfflineReason(status));
    }
    dialog.Show();
}

} // namespace

void CustomButton::OnSubmit() {
    if (WaitingForConnection())
        ExplainWhyOffline();
    else if (IsUsable())
        OnClick.Raise();
}

bool CustomButton::WaitingForConnection() const {
    // A missing session manager counts as being offline.
    return _requiresOnline && !(Session() && Session()->IsAuthenticated());
}

void CustomButton::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    OnPress.Raise();
}

void CustomButton::OnPointerUp(const PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    // A release also takes the highlight off, and does so before OnRelease is raised.
    OnDeselect();
    OnRelease.Raise();
}

void CustomButton::OnPointerClick(const PointerEventData&) {
    // OnSubmit checks this too, but only after the connection. Without the check here, a disabled
    // button could open the offline dialog.
    if (IsUsable())
        OnSubmit();
}

void CustomButton::OnPointerExit(const PointerEventData&) {
    // A button still held keeps its highlight when the pointer leaves; OnPointerUp takes it off.
    if (!IsButtonPressed())
        OnDeselect();
}

void CustomButton::OnEnabled() {
    Selectable::OnEnabled();
    if (!_requiresOnline)
        return;
    const Ref<ClientSessionManager> session = Session();
    if (session)
        session->SessionStatusChangedEvent.Subscribe(this, &CustomButton::OnSessionStatusChanged);
    // The pointer is kept in a local so that the status outlives the call below. Without a
    // manager, a default status takes its place and the button still turns grey.
    const SharedSessionStatus status = session ? session->CurrentSessionStatus() : std::make_shared<SessionStatus>();
    OnSessionStatusChanged(*status, *status);
}

void CustomButton::OnDisabled() {
    Selectable::OnDisabled();
    if (_requiresOnline && Session())
        Session()->SessionStatusChangedEvent.Unsubscribe(this, &CustomButton::OnSessionStatusChanged);
}

void CustomButton::OnSelect() {
    Selectable::OnSelect();
    OnHighlight.Raise();
}

void CustomButton::OnDeselect() {
    Selectable::OnDeselect();
    OnUnhighlight.Raise();
}

void CustomButton::OnSessionStatusChanged(const SessionStatus&, const SessionStatus&) {
    // The colour comes from the session as it is now, not from the statuses passed in.
    ColorManager::Instance().SetGreyscaleState(Object(), WaitingForConnection());
}

} // namespace pw

#include "moc_CustomButton.cpp"
