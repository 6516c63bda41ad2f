/*
 * Binds a getter and a setter of a screen object to `Property`, together with the end value and
 * the seconds, to form each tween.
 */
#include "Platform/Ui/UiTweens.h"

#include "Platform/Ui/Image.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Slider.h"

namespace pw::Tweens {

Tween Fade(Graphic* graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic* graphic, Color end, float seconds) {
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, end, seconds);
}

Tween Fill(Image* image, float amount, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween MinSize(LayoutElement* element, Vec2 end, float seconds) {
    return Property(element, &LayoutElement::MinSize, &LayoutElement::SetMinSize, end, seconds);
}

Tween PreferredSize(LayoutElement* element, Vec2 end, float seconds) {
    return Property(element, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize, end, seconds);
}

// Goes through `SetValue`, so `ValueChanged` is raised along the way, and a slider of whole
// numbers moves in steps, its getter giving back the rounded value.
Tween Slide(Slider* slider, float value, float seconds) {
    return Property(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

} // namespace pw::Tweens
