/*
 * Adds to the base button's state change an outline that follows the selected state, and sets a
 * badge that a count of 0 or less hides.
 */
#include "Scripts/UI/Buttons/IconButton.h"

namespace pw {

PW_QML_TYPE(IconButton)
PW_QML_TYPE(IconTextButton)
PW_QML_TYPE(NotificationIconButton)

void IconButton::DoStateTransition(SelectionState state, bool instant) {
    CustomButton::DoStateTransition(state, instant);
    if (_selectedOutlineImage)
        _selectedOutlineImage->SetActive(state == SelectionState::Selected);
}

void NotificationIconButton::SetNotificationCount(int count) {
    _hasNotifications = count > 0;
    _badgeRectTransform->SetActive(_hasNotifications);
    _notificationCountText->SetText(std::to_string(count));
}

} // namespace pw

#include "moc_IconButton.cpp"
