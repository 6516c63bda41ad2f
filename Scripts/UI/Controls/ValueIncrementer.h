#pragma once

#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// A whole number between a minus and a plus button. A step that is not allowed flashes red.
class ValueIncrementer : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* valueText MEMBER _valueText REQUIRED)
    Q_PROPERTY(pw::CustomButton* incrementButton MEMBER _incrementButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* decrementButton MEMBER _decrementButton REQUIRED)
    Q_PROPERTY(int value MEMBER _value)
    Q_PROPERTY(int minValue MEMBER _minValue)
    Q_PROPERTY(int maxValue MEMBER _maxValue)
    Q_PROPERTY(float valueTextScalePunchAmount MEMBER _valueTextScalePunchAmount)
    Q_PROPERTY(float valueTextScalePunchDuration MEMBER _valueTextScalePunchDuration)

public:
    Event<int> ValueChangedEvent;
    /// All must accept a value, besides the bounds.
    std::vector<std::function<bool(int)>> ValidationFunctions;

    int Value() const { return _value; }
    void SetValue(int value);
    /// Takes any value.
    void SetValueWithoutNotify(int value);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    virtual void OnValueChanged();

private:
    void PlayInvalidValueFeedback();

    Ref<Label> _valueText;
    Ref<CustomButton> _incrementButton;
    Ref<CustomButton> _decrementButton;
    int _value = 0;
    int _minValue = 0;
    int _maxValue = 0;
    float _valueTextScalePunchAmount = 0.1f;
    float _valueTextScalePunchDuration = 0.2f;
};

} // namespace pw
