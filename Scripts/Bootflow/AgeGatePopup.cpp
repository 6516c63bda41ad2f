/*
 * Reads an age off a slider by rounding down, in two components that each subscribe to their
 * slider's `ValueChanged`: `AgeGatePopup` unlocks its button from age 1 and raises the confirmed
 * age, and `AgeGateSlider` writes the age as text.
 */
#include "Scripts/Bootflow/AgeGatePopup.h"

namespace pw {

PW_QML_TYPE(AgeGatePopup)
PW_QML_TYPE(AgeGateSlider)

void AgeGatePopup::OnCreated() {
    MenuPanel::OnCreated();
    _confirmButtonButtonFeedback = &_confirmButton->Require<CustomButtonFeedback>();
    _slider->SetValueWithoutNotify(0);
    _slider->ValueChanged.Subscribe(this, &AgeGatePopup::OnAgeSliderUpdated);
    _confirmButton->OnClick.Subscribe(this, &AgeGatePopup::OnConfirmButtonPressed);
    // `SetValueWithoutNotify` raises no `ValueChanged`, so the button is locked here directly.
    OnAgeUpdated(0);
}

void AgeGatePopup::OnAgeUpdated(int age) {
    const bool canConfirm = age > 0;
    _confirmButtonButtonFeedback->SetEnabled(canConfirm);
    _confirmButton->SetInteractable(canConfirm);
}

void AgeGatePopup::OnConfirmButtonPressed() {
    if (const int age = FloorToInt(_slider->Value()); age > 0)
        PlayerConfirmedAgeEvent.Raise(age);
}

void AgeGateSlider::OnCreated() {
    _slider->ValueChanged.Subscribe(this, &AgeGateSlider::OnSliderUpdated);
}

void AgeGateSlider::OnSliderUpdated() {
    const int age = FloorToInt(_slider->Value());
    // 49 reads "49", and 50 reads "50+".
    _txtAge->SetText(age < AGE_CAP ? std::to_string(age) : fmt::format("{0}+", AGE_CAP));
}

} // namespace pw

#include "moc_AgeGatePopup.cpp"
