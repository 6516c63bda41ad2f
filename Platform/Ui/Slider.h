#pragma once

#include "Platform/Ui/Selectable.h"

namespace pw {

/// A number that is dragged from left to right. Not interactable and without a handle, it is a progress bar.
class Slider : public Selectable, public IDragHandler {
    Q_OBJECT
    Q_PROPERTY(float minValue MEMBER _minValue)
    Q_PROPERTY(float maxValue MEMBER _maxValue)
    Q_PROPERTY(bool wholeNumbers MEMBER _wholeNumbers)
    Q_PROPERTY(float value MEMBER _value NOTIFY Moved)
    /// Its right anchor follows the value.
    Q_PROPERTY(pw::RectItem* fill MEMBER _fill)
    /// Its anchors follow the value across its parent, which is also the span of a drag.
    Q_PROPERTY(pw::RectItem* handle MEMBER _handle)

public:
    Event<float> ValueChanged;

    float Value() const { return _value; }
    /// Kept within the range, and rounded if the numbers are whole.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;

Q_SIGNALS:
    void Moved();

protected:
    void OnCreated() override;

private:
    void MoveTo(Vec2 screenPoint);

    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    float _value = 0;
    Ref<RectItem> _fill;
    Ref<RectItem> _handle;
    /// How far from the handle's middle it was taken hold of.
    Vec2 _grip;
};

} // namespace pw
