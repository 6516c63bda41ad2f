/*
 * Refreshes a label's alpha and activity when its text is set, when it is enabled and when its
 * button emits ClickableChanged, so the caption follows the button without polling.
 */
#include "Scripts/UI/Buttons/SkimmoButtonText.h"

#include "Scripts/UI/Buttons/SkimmoButton.h"

namespace pw {

PW_QML_TYPE(SkimmoButtonText)

void SkimmoButtonText::SetButtonText(const std::string& text) {
    _label->SetText(text);
    Refresh();
}

void SkimmoButtonText::OnCreated() {
    connect(&Require<SkimmoButton>(), &SkimmoButton::ClickableChanged, this, &SkimmoButtonText::Refresh);
}

void SkimmoButtonText::Refresh() {
    _label->SetAlpha(Require<SkimmoButton>().Alpha());
    _label->SetActive(!ButtonText().empty());
}

} // namespace pw

#include "moc_SkimmoButtonText.cpp"
