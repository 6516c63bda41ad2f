/*
 * Hands the localized message straight to the label, replacing what was set before.
 */
#include "Scripts/UI/Dialogs/UndismissablePopup.h"

namespace pw {

PW_QML_TYPE(UndismissablePopup)

void UndismissablePopup::SetMessage(const LocalizedString& message) {
    _localizedStringEvent->SetLocalized(message);
}

} // namespace pw

#include "moc_UndismissablePopup.cpp"
