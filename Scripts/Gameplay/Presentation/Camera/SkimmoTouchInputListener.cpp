/*
 * Pans come from the drag callbacks, while pinches come from polling the touches in each frame;
 * the wheel raises the pinch event directly. The two gestures share no state, but both look at the
 * number of touches: a pinch needs two that are off every Selectable, and a pan is raised only
 * while there is at most one. Results leave through static events, so a subscriber needs no
 * instance.
 */
#include "Scripts/Gameplay/Presentation/Camera/SkimmoTouchInputListener.h"

#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Ui/Input.h"
#include "Platform/Ui/Screen.h"
#include "Platform/Ui/Selectable.h"

namespace pw {

PW_QML_TYPE(SkimmoTouchInputListener)

namespace {

constexpr float ZoomPerPixel = 0.125f;
constexpr float ZoomPerNotch = 3;

bool IsOnSelectable(Vec2 screenPoint) {
    return std::ranges::any_of(Pointers::HitAll(screenPoint),
                               [](const RectItem* item) { return item->GetComponentInParent<Selectable>(); });
}

} // namespace

void SkimmoTouchInputListener::OnCreated() {
    // A second listener removes itself and leaves Instance on the first, which lives on across
    // scenes.
    if (Instance) {
        Object().DestroyImmediate();
        return;
    }
    Instance = this;
    Object().KeepAcrossScenes();
}

void SkimmoTouchInputListener::OnFrameUpdate() {
    std::vector<Touch> free;
    if (Input::Touches().size() > 1) {
        std::ranges::copy_if(Input::Touches(), std::back_inserter(free),
                             [](const Touch& touch) { return !IsOnSelectable(touch.Position); });
    }
    if (free.size() < 2) {
        // With the old distance forgotten, the next pinch starts from its own first distance and
        // raises 0 instead of a jump.
        _pinchDelta.reset();
        return;
    }
    if (free[0].IsOver() || free[1].IsOver())
        return;
    const float distance = Distance(free[0].Position, free[1].Position) * Screen::Scale();
    // Fingers that close from 200 to 184 pixels raise (200 - 184) * 0.125 = 2, and spreading them
    // raises a negative amount.
    const float previous = std::exchange(_pinchDelta, distance).value_or(distance);
    PinchEvent.Raise((previous - distance) * ZoomPerPixel);
}

void SkimmoTouchInputListener::OnWheel(float notches) {
    PinchEvent.Raise(-notches * ZoomPerNotch);
}

void SkimmoTouchInputListener::OnBeginDrag(const PointerEventData& pointer) {
    if (Input::Touches().size() > 1)
        return;
    // Cleared before the check below, so that a drag which starts on a Selectable matches no id in
    // OnDrag.
    _panId.reset();
    if (pointer.Dragged && pointer.Dragged->GetComponent<Selectable>())
        return;
    _panReferencePoint = pointer.Position;
    _panId = pointer.PointerId;
}

void SkimmoTouchInputListener::OnDrag(const PointerEventData& pointer) {
    if (pointer.PointerId != _panId)
        return;
    // The reference follows the finger through a pinch too, or the view would jump when the other finger lifts.
    const Vec2 from = std::exchange(_panReferencePoint, pointer.Position);
    if (const Camera* camera = Camera::Main(); camera && Input::Touches().size() <= 1)
        DragEvent.Raise(camera->ScreenToWorldPoint(pointer.Position) - camera->ScreenToWorldPoint(from));
}

void SkimmoTouchInputListener::OnEndDrag(const PointerEventData& pointer) {
    if (pointer.PointerId == _panId)
        _panId.reset();
}

} // namespace pw

#include "moc_SkimmoTouchInputListener.cpp"
