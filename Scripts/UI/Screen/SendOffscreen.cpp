/*
 * Works out a world position beyond one edge and tweens the item there, keeping its other
 * coordinate.
 */
#include "Scripts/UI/Screen/SendOffscreen.h"

#include "Platform/Tween/Tweens.h"
#include "Platform/Ui/RectItem.h"
#include "Platform/Ui/Screen.h"

namespace pw {

Tween TransformExtensions::SendOffscreen(RectItem& rectTransform, ScreenEdge edge, float duration, Ease ease) {
    // An item 100 wide at world scale 0.5 has a margin of 100, so Left sends it to X = -100.
    const Vec2 margin = 2 * rectTransform.SizeDelta() * rectTransform.WorldScale();
    Vec2 target = rectTransform.Position();
    switch (edge) {
    case ScreenEdge::Left: target.X = -margin.X; break;
    case ScreenEdge::Right: target.X = Screen::Size().X + margin.X; break;
    case ScreenEdge::Top: target.Y = Screen::Size().Y + margin.Y; break;
    case ScreenEdge::Bottom: target.Y = -margin.Y; break;
    }

    Tweens::Kill(&rectTransform, true);
    const Tween tween = Tweens::MoveInWorld(&rectTransform, target, duration).SetEase(ease);
    // With no duration the tween is completed before the call returns.
    if (duration == 0)
        tween.Complete();
    return tween;
}

} // namespace pw
