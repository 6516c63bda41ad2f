/*
 * Flips a choice on a click and picks the sprite that matches its value.
 */
#include "Scripts/UI/Controls/CustomRadioButton.h"

namespace pw {

PW_QML_TYPE(CustomRadioButton)
PW_QML_TYPE(CustomRadioButtonGroup)

void CustomRadioButton::OnSubmit() {
    const bool wasOn = IsOn();
    SetIsOn(!wasOn);
    // The group may have refused to turn off its last choice, and then there is no click to
    // report.
    if (IsOn() != wasOn)
        OnClick.Raise();
}

void CustomRadioButton::ShowValue(bool /*isAnimated*/) {
    if (_indicatorImage)
        _indicatorImage->SetSprite(IsOn() ? _onCheckmarkSprite : _offCheckmarkSprite);
}

} // namespace pw

#include "moc_CustomRadioButton.cpp"
