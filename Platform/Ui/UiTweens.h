#pragma once

#include "Platform/Tween/Tweens.h"

namespace pw {

class Graphic;
class Image;
class LayoutElement;
class RectItem;
class Slider;

/// Tweens for screen objects, beside the moves, scales and punches that every scene object has.
namespace Tweens {

/// Tweens the size delta.
Tween Fade(Graphic* graphic, float alpha, float seconds);
Tween Tint(Graphic* graphic, Color end, float seconds);
Tween Fill(Image* image, float amount, float seconds);
Tween MinSize(LayoutElement* element, Vec2 end, float seconds);
Tween PreferredSize(LayoutElement* element, Vec2 end, float seconds);
Tween Slide(Slider* slider, float value, float seconds);

} // namespace Tweens
} // namespace pw
