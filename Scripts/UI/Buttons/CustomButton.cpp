#include "Scripts/UI/Buttons/CustomButton.h"

#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/UI/Colors/ColorManager.h"

namespace pw {

PW_QML_TYPE(CustomButton)

namespace {

Ref<ClientSessionManager> Session() {
    return SessionManager::TryGetSingleton<ClientSessionManager>();
}

} // namespace

void CustomButton::OnSubmit() {
    if (!WaitingForConnection() && IsUsable())
        OnClick.Raise();
}

bool CustomButton::WaitingForConnection() const {
    return _requiresOnline && !(Session() && Session()->IsAuthenticated());
}

void CustomButton::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    OnPress.Raise();
}

void CustomButton::OnPointerUp(const PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    OnDeselect();
    OnRelease.Raise();
}

void CustomButton::OnPointerClick(const PointerEventData&) {
    if (IsUsable())
        OnSubmit();
}

void CustomButton::OnPointerExit(const PointerEventData&) {
    if (!IsButtonPressed())
        OnDeselect();
}

void CustomButton::OnEnabled() {
    Selectable::OnEnabled();
    const Ref<ClientSessionManager> session = Session();
    if (!_requiresOnline || !session)
        return;
    session->SessionStatusChangedEvent.Subscribe(this, &CustomButton::OnSessionStatusChanged);
    const SharedSessionStatus status = session->CurrentSessionStatus();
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
    ColorManager::Instance().SetGreyscaleState(Object(), WaitingForConnection());
}

} // namespace pw

#include "moc_CustomButton.cpp"
