/*
 * Moves a content item inside a clipped viewport by writing its anchored position, which a drag
 * sets directly and coasting changes frame by frame. While a finger holds the content,
 * OnLateFrameUpdate measures its speed into `_velocity`; once the finger is gone, Coast spends
 * that speed, the same one that the wheel adds to. Dragging and coasting take their limits from
 * Range and follow the axes that Axes lists.
 */
#include "Platform/Ui/ScrollView.h"

#include "Platform/Ui/Layout.h"

namespace pw {

PW_QML_TYPE(ScrollView)

namespace {

/// The share of its speed that coasting content still has after a second.
constexpr float SpeedKept = 0.1f;
constexpr float LeastSpeed = 5;
constexpr float SpringSeconds = 0.1f;
/// How soon the speed of a throw follows the finger's.
constexpr float ThrowSeconds = 0.05f;
constexpr float WheelStep = 160;

/// How far content follows a finger that pulls it `excess` past its end: ever less.
float Stretched(float excess, float viewSize) {
    // The result nears `viewSize` but never reaches it: in a view of 1000, an excess of 100 gives
    // about 52 and one of 1000 about 355.
    return excess * 0.55f / (std::abs(excess) * 0.55f / std::max(viewSize, 1.0f) + 1);
}

} // namespace

void ScrollView::OnCreated() {
    Viewport().setClip(true);
    Viewport().SetRaycastTarget(true);
}

void ScrollView::OnDisabled() {
    _finger.reset();
    StopMovement();
}

std::vector<float Vec2::*> ScrollView::Axes() const {
    std::vector<float Vec2::*> axes;
    if (_isHorizontal)
        axes.push_back(&Vec2::X);
    if (_isVertical)
        axes.push_back(&Vec2::Y);
    return axes;
}

Rect ScrollView::Range() const {
    const Rect view = Viewport().LocalRect();
    const Vec2 rest = _content->LocalPosition() - _content->AnchoredPosition();
    // Content that is smaller than the view stays where its pivot puts it.
    const Vec2 size(std::max(_content->Width(), view.Width()), std::max(_content->Height(), view.Height()));
    // At `highest` the content's low edge lies on the view's low edge. With a view from 0 to 1000,
    // content 3000 high, a pivot of 1 and a rest of 1000, the range runs from 0 to 2000.
    const Vec2 highest = view.Min + size * _content->Pivot() - rest;
    return {highest - (size - view.Size()), highest};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 position = _content->AnchoredPosition();
    return {InverseLerp(range.Max.X, range.Min.X, position.X), InverseLerp(range.Max.Y, range.Min.Y, position.Y)};
}

void ScrollView::SetNormalizedPosition(Vec2 normalized) {
    // Range reads the content's size, which pending layout may still change.
    Layout::Flush();
    const Rect range = Range();
    Vec2 position = _content->AnchoredPosition();
    for (const auto axis : Axes())
        position.*axis = Lerp(range.Max.*axis, range.Min.*axis, normalized.*axis);
    _content->SetAnchoredPosition(position);
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEventData& eventData) {
    _finger = eventData.PointerId;
    _lastPosition = _content->AnchoredPosition();
    // Measured from where the finger was before this event's movement, so that the first drag
    // counts that movement too.
    _grip = _lastPosition - Viewport().InverseTransformPoint(eventData.Position - eventData.Delta);
}

void ScrollView::OnDrag(const PointerEventData& eventData) {
    if (_finger != eventData.PointerId)
        return;
    const Rect range = Range();
    const Vec2 pulled = Viewport().InverseTransformPoint(eventData.Position) + _grip;
    Vec2 position = _content->AnchoredPosition();
    for (const auto axis : Axes()) {
        position.*axis = std::clamp(pulled.*axis, range.Min.*axis, range.Max.*axis);
        if (_movementType == MovementType::Elastic)
            position.*axis += Stretched(pulled.*axis - position.*axis, Viewport().Size().*axis);
    }
    _content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEventData& eventData) {
    if (_finger == eventData.PointerId)
        _finger.reset();
}

void ScrollView::OnWheel(float notches) {
    // A speed v that decays to `SpeedKept` a second covers v / -ln(SpeedKept) in all, so one notch
    // adds about 368 units a second and carries the content roughly `WheelStep`.
    const float speed = notches * WheelStep * -std::log(SpeedKept);
    _velocity += _isVertical ? Vec2(0, -speed) : Vec2(speed, 0);
}

void ScrollView::OnLateFrameUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (seconds <= 0)
        return;
    if (!_finger)
        return Coast(seconds);
    const Vec2 position = _content->AnchoredPosition();
    // Blends towards the speed just measured, by a third in a frame of 1/60 s, so a finger that
    // rests before letting go throws nothing.
    _velocity = Lerp(_velocity, (position - std::exchange(_lastPosition, position)) / seconds, seconds / ThrowSeconds);
}

void ScrollView::Coast(float seconds) {
    const Rect range = Range();
    Vec2 position = _content->AnchoredPosition();
    for (const auto axis : Axes()) {
        float &at = position.*axis, &speed = _velocity.*axis;
        const auto nearestInRange = [&] { return std::clamp(at, range.Min.*axis, range.Max.*axis); };
        if (_movementType == MovementType::Elastic && std::abs(at - nearestInRange()) > 0.5f) {
            const float end = nearestInRange();
            at = SmoothDamp(at, end, speed, SpringSeconds, seconds);
            if (std::abs(at - end) > 0.5f)
                continue;
            // Within half a unit of its end the spring is over: with no speed left, the check
            // below snaps the content onto it.
            speed = 0;
        }
        speed *= std::pow(SpeedKept, seconds);
        at += speed * seconds;
        if (std::abs(speed) < LeastSpeed || (_movementType == MovementType::Clamped && at != nearestInRange())) {
            at = nearestInRange();
            speed = 0;
        }
    }
    if (position != _content->AnchoredPosition())
        _content->SetAnchoredPosition(position);
}

} // namespace pw

#include "moc_ScrollView.cpp"
