/*
 * Turns each frame's touches into calls on the components under them, keeping one record per
 * finger from its press to its release. A hit is searched from the front-most item back, and the
 * event then climbs from the item that was hit to the nearest parent with a fitting handler. Press
 * and drag handlers are looked up separately, so a button inside a scrolling list can hold the
 * press until the list takes the finger over. Handlers may disable or destroy things, so targets
 * are kept as references and checked again before each call.
 */
#include "Platform/Ui/Pointers.h"

#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Ui/CanvasLayer.h"
#include "Platform/Ui/Input.h"
#include "Platform/Ui/Selectable.h"

namespace pw {
namespace {

struct Finger {
    PointerEventData Data;
    Ref<RectItem> Pressed;
    Ref<RectItem> Entered;
    bool IsDragging = false;
};

std::map<int, Finger> s_fingers;

bool LetsTouchesThrough(const RectItem& item) {
    const auto* group = item.GetComponent<CanvasGroup>();
    return group && group->IsEnabled() && !group->BlocksRaycasts();
}

// A layer's item is searched from itself downwards, so groups on the parents above it have to be
// asked separately.
bool ParentsLetTouchesThrough(const RectItem& item) {
    const RectItem* parent = item.ParentRect();
    return parent && (LetsTouchesThrough(*parent) || ParentsLetTouchesThrough(*parent));
}

// Children lie over their parent and later ones over earlier ones, so they are searched in reverse
// and before the item itself. A point outside a clipping item rules out its whole subtree; without
// clipping, children may be hit outside their parent.
void CollectHits(RectItem& item, Vec2 point, std::vector<RectItem*>& hits) {
    if (!item.IsActiveInHierarchy() || LetsTouchesThrough(item) || (item.clip() && !item.ContainsPoint(point)))
        return;
    const std::vector<RectItem*> children = item.ChildRects();
    for (RectItem* child : children | std::views::reverse) {
        // Items on a layer of their own are reached through `CanvasLayer::Items`; visiting them
        // here too would list them twice and in the wrong order.
        if (!CanvasLayer::Holds(*child))
            CollectHits(*child, point, hits);
    }
    if (item.TakesTouches() && item.ContainsPoint(point))
        hits.push_back(&item);
}

template <class Handler>
std::vector<Ref<Component>> HandlersOn(const RectItem& item) {
    std::vector<Ref<Component>> handlers;
    for (Component* component : item.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component))
            handlers.push_back(component);
    }
    return handlers;
}

template <class Handler>
RectItem* NearestWith(RectItem* item) {
    while (item && HandlersOn<Handler>(*item).empty())
        item = item->ParentRect();
    return item;
}

template <class Handler, class Parameter, class Argument>
void Send(const RectItem* item, void (Handler::*hook)(Parameter), const Argument& argument) {
    if (!item)
        return;
    for (const Ref<Component>& component : HandlersOn<Handler>(*item)) {
        // An earlier handler in this loop may have switched this one off. Exceptions are logged
        // one by one, so the remaining handlers still get the event.
        if (component && component->IsActiveAndEnabled())
            LogExceptions([&] { (dynamic_cast<Handler&>(*component).*hook)(argument); });
    }
}

void Enter(Finger& finger, Ref<RectItem> item) {
    if (finger.Entered == item.Get())
        return;
    // The record already names the new item while the exit hooks run.
    Send(std::exchange(finger.Entered, item), &IPointerHandler::OnPointerExit, finger.Data);
    Send(item, &IPointerHandler::OnPointerEnter, finger.Data);
}

void Press(Finger& finger, RectItem* hit) {
    finger.Data.PressPosition = finger.Data.Position;
    finger.Data.Dragged = NearestWith<IDragHandler>(hit);
    finger.Pressed = NearestWith<IPointerHandler>(hit);
    // Comes before the down event, so a selection that its handler makes is kept.
    if (const Selectable* selected = Selectable::Current(); selected && &selected->Object() != finger.Pressed.Get())
        LogExceptions(Selectable::ClearSelection);

    Enter(finger, finger.Pressed);
    Send(finger.Pressed, &IPointerHandler::OnPointerDown, finger.Data);
    Send(finger.Data.Dragged, &IDragHandler::OnPotentialDrag, finger.Data);
}

void Drag(Finger& finger) {
    const PointerEventData& data = finger.Data;
    if (!data.Dragged || data.Delta == Vec2())
        return;
    if (!finger.IsDragging) {
        // From a press at (100, 100), a finger at (110, 110) is about 14 away and does not drag
        // yet; at (113, 113) it is over 18 and does.
        if (Distance(data.Position, data.PressPosition) < Pointers::DragThreshold)
            return;
        finger.IsDragging = true;
        // The pressed object gets its up event without a click. If it is also the one being
        // dragged, it keeps the press.
        if (finger.Pressed != data.Dragged.Get())
            Send(std::exchange(finger.Pressed, nullptr), &IPointerHandler::OnPointerUp, data);
        Send(data.Dragged, &IDragHandler::OnBeginDrag, data);
    }
    Send(data.Dragged, &IDragHandler::OnDrag, data);
}

void Release(Finger& finger, bool isCanceled) {
    // After a drag has taken the finger over, `Pressed` is null and `Send` ignores it, so no click
    // follows.
    const bool isClick = !isCanceled && finger.Entered == finger.Pressed.Get();
    Send(finger.Pressed, &IPointerHandler::OnPointerUp, finger.Data);
    if (isClick)
        Send(finger.Pressed, &IPointerHandler::OnPointerClick, finger.Data);
    if (finger.IsDragging)
        Send(finger.Data.Dragged, &IDragHandler::OnEndDrag, finger.Data);
    Enter(finger, nullptr);
}

void Follow(Finger& finger, const Touch& touch) {
    finger.Data.PointerId = touch.Id;
    finger.Data.Position = touch.Position;
    finger.Data.Delta = touch.Delta;
    if (touch.Phase == TouchPhase::Began)
        return Press(finger, Pointers::Hit(touch.Position));

    // A button shrinks while it is held; a finger that rests on its rim is still on it.
    RectItem* under = NearestWith<IPointerHandler>(Pointers::Hit(touch.Position));
    const bool hasStayed = Distance(touch.Position, finger.Data.PressPosition) < Pointers::DragThreshold;
    // Holding on to `Entered` here spares the button an exit event and lets the lift still count
    // as a click.
    const bool hasShrunkAway = hasStayed && finger.Pressed && !finger.Pressed->ContainsPoint(touch.Position);
    Enter(finger, hasShrunkAway ? finger.Pressed.Get() : under);
    Drag(finger);
    if (touch.IsOver())
        Release(finger, touch.Phase == TouchPhase::Canceled);
}

} // namespace

RectItem* Pointers::Hit(Vec2 screenPoint) {
    const std::vector<RectItem*> hits = HitAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<RectItem*> Pointers::HitAll(Vec2 screenPoint) {
    std::vector<RectItem*> hits;
    for (RectItem* item : CanvasLayer::Items()) {
        if (!ParentsLetTouchesThrough(*item))
            CollectHits(*item, screenPoint, hits);
    }
    return hits;
}

void Pointers::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        // A resting finger sends nothing, but its record stays. Erasing it once the touch is over
        // gives a reused id a fresh start.
        if (touch.Phase != TouchPhase::Stationary)
            Follow(s_fingers[touch.Id], touch);
        if (touch.IsOver())
            s_fingers.erase(touch.Id);
    }
    if (Input::WheelDelta() != 0)
        Send(NearestWith<IWheelHandler>(Hit(Input::PointerPosition())), &IWheelHandler::OnWheel, Input::WheelDelta());
}

void Pointers::Reset() {
    s_fingers.clear();
}

} // namespace pw
