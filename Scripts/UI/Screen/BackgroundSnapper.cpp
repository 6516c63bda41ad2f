/*
 * Moves an item's offsets outwards, across the strip between the safe area and the screen's sides,
 * when it is enabled or started and whenever the screen changes.
 */
#include "Scripts/UI/Screen/BackgroundSnapper.h"

#include "Scripts/UI/Screen/ScreenChangeListener.h"
#include "Scripts/UI/Screen/ScreenSafeAreaConfiner.h"

namespace pw {

PW_QML_TYPE(BackgroundSnapper)

void BackgroundSnapper::OnEnabled() {
    ScreenChangeListener::ScreenChangedEvent.Subscribe(this, &BackgroundSnapper::SnapBackground);
    SnapBackground();
}

void BackgroundSnapper::OnDisabled() {
    ScreenChangeListener::ScreenChangedEvent.Unsubscribe(this);
}

void BackgroundSnapper::SnapBackground() {
    Vec2 before = Vec2::All(_extraPaddingPixels);
    Vec2 after = before;
    if (const auto* confiner = Object().GetComponentInParent<ScreenSafeAreaConfiner>()) {
        if (_edge & Left)
            before.X += confiner->LeftEdgePosition();
        if (_edge & Right)
            after.X += Screen::PixelSize().X - confiner->RightEdgePosition();
    }

    const Vec2 pixelsPerUnit = Object().WorldScale() * Screen::Scale();
    const Insets padding = Insets::FromList(_padding);
    // With a left edge at 90 pixels, 3 pixels per unit and no padding, the left offset becomes -30
    // units; padding on that side pulls it back in.
    const Vec2 min(padding.Left - before.X / pixelsPerUnit.X, padding.Bottom - before.Y / pixelsPerUnit.Y);
    const Vec2 max(after.X / pixelsPerUnit.X - padding.Right, after.Y / pixelsPerUnit.Y - padding.Top);
    // A world scale of 0 makes the divisions infinite or NaN, and one such term spoils the sum, so
    // the old offsets stay.
    if (std::isfinite(min.X + min.Y + max.X + max.Y))
        RectTransform().SetOffsets(min, max);
}

} // namespace pw

#include "moc_BackgroundSnapper.cpp"
