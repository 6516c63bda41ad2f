#pragma once

#include "Platform/Ui/RectItem.h"

namespace pw {

/// One finger on the screen, in screen units.
struct PointerEventData {
    int PointerId = 0;
    Vec2 Position;
    /// The way it moved in this frame.
    Vec2 Delta;
    Vec2 PressPosition;
    /// The object whose drag handlers have this finger.
    Ref<RectItem> Dragged;
};

/// For components that take presses. A press goes to the nearest object, from the one that was hit outwards, that has
/// an enabled handler. That object keeps the finger wherever it slides, unless a drag takes it away.
class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    /// Follows every down, also when the touch is cancelled or turns into another object's drag.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// After the up, if the finger was lifted over the object.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}

protected:
    ~IPointerHandler() = default;
};

/// For components that follow a finger once it has moved a little. Found outwards from the hit, as presses are.
class IDragHandler {
public:
    /// A finger has come down that may turn into a drag.
    virtual void OnPotentialDrag(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~IWheelHandler() = default;
};

/// Finds what lies under a finger, in canvas order, and hands it the finger's events. Alpha plays no part.
class Pointers {
public:
    /// How far a finger moves before it drags.
    static constexpr float DragThreshold = 18;

    /// The front-most item that takes touches there.
    static RectItem* Hit(Vec2 screenPoint);
    /// Front to back.
    static std::vector<RectItem*> HitAll(Vec2 screenPoint);

    /// Delivers this frame's `Input`.
    static void Dispatch();
    static void Reset();
};

} // namespace pw
