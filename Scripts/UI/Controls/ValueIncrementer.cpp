/*
 * Steps a number by one for each button click and shows it. SetValue checks the bounds and the
 * validators, then either stores the value and reports it through OnValueChanged or plays the red
 * flash. The buttons are subscribed only while the component is enabled.
 */
#include "Scripts/UI/Controls/ValueIncrementer.h"

#include "Platform/Ui/UiTweens.h"

namespace pw {

PW_QML_TYPE(ValueIncrementer)

void ValueIncrementer::OnEnabled() {
    // Brings the text in line with the configured value, which is not checked here.
    SetValueWithoutNotify(_value);
    _incrementButton->OnClick.Subscribe(this, [this] { SetValue(_value + 1); });
    _decrementButton->OnClick.Subscribe(this, [this] { SetValue(_value - 1); });
}

void ValueIncrementer::OnDisabled() {
    for (const Ref<CustomButton>& button : {_incrementButton, _decrementButton}) {
        if (button)
            button->OnClick.Unsubscribe(this);
    }
}

void ValueIncrementer::SetValue(int value) {
    // Both bounds are allowed. With bounds 0 and 3, a step from 3 to 4 is refused. The validators
    // run even for a value out of bounds, so they must cope with any number.
    bool isValid = _minValue <= value && value <= _maxValue;
    for (const auto& accepts : ValidationFunctions)
        isValid &= accepts(value);
    if (!isValid)
        PlayInvalidValueFeedback();
    else if (std::exchange(_value, value) != value)
        OnValueChanged();
}

void ValueIncrementer::SetValueWithoutNotify(int value) {
    _value = value;
    _valueText->SetText(std::to_string(value));
}

void ValueIncrementer::OnValueChanged() {
    Tweens::Complete(_valueText);
    Tweens::PunchScale(_valueText, _valueTextScalePunchAmount, _valueTextScalePunchDuration);
    SetValueWithoutNotify(_value);
    ValueChangedEvent.Raise(_value);
}

void ValueIncrementer::PlayInvalidValueFeedback() {
    // With a duration of 0.2, the text turns red for 0.1 and white for 0.1, while the punch
    // inserted at 0 spans both.
    const float half = _valueTextScalePunchDuration / 2;
    Tweens::Complete(_valueText);
    Tweens::NewSequence(_valueText)
        .Append(Tweens::Tint(_valueText, Color(1, 0, 0, 1), half))
        .Append(Tweens::Tint(_valueText, Color(1, 1, 1, 1), half))
        .Insert(0, Tweens::PunchScale(_valueText, _valueTextScalePunchAmount, _valueTextScalePunchDuration));
}

} // namespace pw

#include "moc_ValueIncrementer.cpp"
