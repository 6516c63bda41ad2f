#pragma once

#include "Platform/Ui/Pointers.h"

namespace pw {

/// Turns touches on empty screen into pans and pinches. It sits on a full-screen item below the rest of the UI.
/// The mouse wheel is a pinch too.
class SkimmoTouchInputListener : public Component, public IDragHandler, public IWheelHandler {
    Q_OBJECT

public:
    static inline Ref<SkimmoTouchInputListener> Instance;
    /// By how much the orthographic size should grow.
    static inline Event<float> PinchEvent;
    /// The way the finger moved, in world units.
    static inline Event<Vec2> DragEvent;

    void OnBeginDrag(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;
    void OnEndDrag(const PointerEventData& pointer) override;
    void OnWheel(float notches) override;

protected:
    void OnCreated() override;
    void OnFrameUpdate() override;

private:
    /// The last distance between the two fingers in pixels, while they pinch.
    std::optional<float> _pinchDelta;
    Vec2 _panReferencePoint;
    std::optional<int> _panId;
};

} // namespace pw
