#pragma once

#include "Platform/Tween/Tween.h"

namespace pw {

class RectItem;

enum class ScreenEdge { Left, Right, Top, Bottom };

namespace TransformExtensions {

/// Completes the item's running tweens, then moves it to twice its own size beyond that edge of the screen.
Tween SendOffscreen(RectItem& rectTransform, ScreenEdge edge, float duration, Ease ease = Ease::OutQuad);

} // namespace TransformExtensions
} // namespace pw
