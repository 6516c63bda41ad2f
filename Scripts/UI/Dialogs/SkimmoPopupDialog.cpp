/*
 * Sets the title and then refreshes the label, so an empty title hides it.
 */
#include "Scripts/UI/Dialogs/SkimmoPopupDialog.h"

namespace pw {

PW_QML_TYPE(SkimmoPopupDialog)

void SkimmoPopupDialog::SetTitleText(const std::string& title) {
    _titleLabel->SetText(title);
    Refresh();
}

} // namespace pw

#include "moc_SkimmoPopupDialog.cpp"
