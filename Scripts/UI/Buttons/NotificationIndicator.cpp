/*
 * Keeps one endless bounce sequence for the badge's lifetime and replays it as the badge is shown.
 */
#include "Scripts/UI/Buttons/NotificationIndicator.h"

#include "Scripts/UI/Buttons/UiFeedbackHelper.h"

namespace pw {

PW_QML_TYPE(NotificationIndicator)

void NotificationIndicator::OnCreated() {
    _bounceSequence = UiFeedbackHelper::CreateNotificationBadgeSequence(&Object(), Object().LocalScale());
}

void NotificationIndicator::Show(const std::string& text, bool isShown) {
    _text->SetText(text);
    // A hidden badge is restarted by OnEnabled instead.
    if (isShown && IsActiveAndEnabled())
        _bounceSequence.Restart();
    Object().SetActive(isShown);
}

} // namespace pw

#include "moc_NotificationIndicator.cpp"
