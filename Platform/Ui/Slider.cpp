/*
 * Turns pointer positions into a value, and the value into the places of fill and handle. A press
 * or drag runs through `MoveTo` to `SetValue`, which stores through `SetValueWithoutNotify`. There
 * `Moved` goes out on each pass, while `ValueChanged` is raised only by `SetValue`, and only if
 * the stored value differs.
 */
#include "Platform/Ui/Slider.h"

namespace pw {

PW_QML_TYPE(Slider)

void Slider::SetValue(float value) {
    const float previous = _value;
    SetValueWithoutNotify(value);
    if (_value != previous)
        ValueChanged.Raise(_value);
}

// While a range is moved, its ends may cross for a moment.
void Slider::SetValueWithoutNotify(float value) {
    // The lower end wins when they have crossed: a range of 5 to 3 gives 5, where `std::clamp`
    // would be undefined.
    _value = std::max(_minValue, std::min(_wholeNumbers ? std::round(value) : value, _maxValue));
    const float share = NormalizedValue();
    if (_fill)
        _fill->SetAnchorMax({share, _fill->AnchorMax().Y});
    if (_handle)
        _handle->SetAnchors({share, _handle->AnchorMin().Y}, {share, _handle->AnchorMax().Y});
    Q_EMIT Moved();
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    SetValue(_value);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    SetValue(_value);
}

void Slider::OnCreated() {
    Selectable::OnCreated();
    SetValueWithoutNotify(_value);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (_handle && _handle->ContainsPoint(eventData.Position)) {
        // Kept so that the handle does not jump under the pointer: taken hold of 10 to the right,
        // it follows 10 behind.
        _grip = eventData.Position - _handle->Position();
    } else {
        _grip = {};
        MoveTo(eventData.Position);
    }
}

void Slider::OnDrag(const PointerEventData& eventData) {
    MoveTo(eventData.Position - _grip);
}

void Slider::MoveTo(Vec2 screenPoint) {
    if (!IsUsable())
        return;
    const RectItem& track = _handle && _handle->ParentRect() ? *_handle->ParentRect() : RectTransform();
    const Rect span = track.LocalRect();
    SetValue(
        Lerp(_minValue, _maxValue, InverseLerp(span.Min.X, span.Max.X, track.InverseTransformPoint(screenPoint).X)));
}

} // namespace pw

#include "moc_Slider.cpp"
