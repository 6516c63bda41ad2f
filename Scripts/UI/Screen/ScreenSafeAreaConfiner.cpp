/*
 * Turns the screen's safe area and cutouts into anchors for the item. Each side's padding is the
 * unsafe strip there, scaled down, and zero unless a cutout lies on that side. Positions follow
 * from the paddings, and Snap divides them by the screen size. While enabled, the item snaps again
 * on each ScreenChangedEvent, so it relies on a running ScreenChangeListener to follow later
 * changes.
 */
#include "Scripts/UI/Screen/ScreenSafeAreaConfiner.h"

#include "Scripts/UI/Screen/ScreenChangeListener.h"

namespace pw {

PW_QML_TYPE(ScreenSafeAreaConfiner)

namespace {

// Devices report more as unsafe than their notches really take.
constexpr float HorizontalFactor = 0.7f;
constexpr float VerticalFactor = 0.5f;

// The whole cutout must lie before the middle, so one that spans it counts for neither side. On a
// screen 1000 wide, a cutout from 400 to 600 is neither left nor right, though it can still be at
// the top.
bool AnyCutoutBeforeMiddle(float Vec2::* axis) {
    return std::ranges::any_of(Screen::Cutouts(),
                               [=](const Rect& cutout) { return cutout.Max.*axis < Screen::PixelSize().*axis / 2; });
}

bool AnyCutoutAfterMiddle(float Vec2::* axis) {
    return std::ranges::any_of(Screen::Cutouts(),
                               [=](const Rect& cutout) { return cutout.Min.*axis > Screen::PixelSize().*axis / 2; });
}

/// The unsafe strips at the right and the top.
Vec2 FarStrips() {
    return Screen::PixelSize() - Screen::SafeArea().Max;
}

} // namespace

void ScreenSafeAreaConfiner::Snap() {
    const Vec2 screen = Screen::PixelSize();
    const Vec2 min(LeftEdgePosition() / screen.X, BottomEdgePosition() / screen.Y);
    const Vec2 max(RightEdgePosition() / screen.X, TopEdgePosition() / screen.Y);
    // A screen of zero width or height gives inf or nan, and either survives the sum, so one test
    // covers all four values. The old anchors then stay.
    if (!std::isfinite(min.X + min.Y + max.X + max.Y))
        return Log::Warning("ScreenSafeAreaConfiner failed to calculate margins due to inf/nan values");
    RectTransform().SetAnchors(min, max);
    RectTransform().SetOffsets({}, {});
}

// With an unsafe strip of 100 pixels and full aggressiveness, 1 * 0.7 * 100 gives a padding of 70.
int ScreenSafeAreaConfiner::RawLeftPadding() const {
    return NotchOnLeft() ? RoundToInt(_leftEdgeAggressiveness * HorizontalFactor * Screen::SafeArea().Min.X) : 0;
}

int ScreenSafeAreaConfiner::RawRightPadding() const {
    return NotchOnRight() ? RoundToInt(_rightEdgeAggressiveness * HorizontalFactor * FarStrips().X) : 0;
}

// With symmetry the larger side wins: 70 on the left and 0 on the right become 70 on both.
int ScreenSafeAreaConfiner::LeftEdgePadding() const {
    return _horizontalSymmetry ? std::max(RawLeftPadding(), RawRightPadding()) : RawLeftPadding();
}

int ScreenSafeAreaConfiner::RightEdgePadding() const {
    return _horizontalSymmetry ? LeftEdgePadding() : RawRightPadding();
}

int ScreenSafeAreaConfiner::TopEdgePadding() const {
    return NotchOnTop() ? RoundToInt(_topEdgeAggressiveness * VerticalFactor * FarStrips().Y) : 0;
}

int ScreenSafeAreaConfiner::BottomEdgePadding() const {
    return NotchOnBottom() ? RoundToInt(_bottomEdgeAggressiveness * VerticalFactor * Screen::SafeArea().Min.Y) : 0;
}

float ScreenSafeAreaConfiner::RightEdgePosition() const {
    return Screen::PixelSize().X - RightEdgePadding();
}

float ScreenSafeAreaConfiner::TopEdgePosition() const {
    return Screen::PixelSize().Y - TopEdgePadding();
}

bool ScreenSafeAreaConfiner::HasNotch() {
    return !Screen::Cutouts().empty();
}

bool ScreenSafeAreaConfiner::NotchOnLeft() {
    return AnyCutoutBeforeMiddle(&Vec2::X);
}

bool ScreenSafeAreaConfiner::NotchOnRight() {
    return AnyCutoutAfterMiddle(&Vec2::X);
}

bool ScreenSafeAreaConfiner::NotchOnTop() {
    return AnyCutoutAfterMiddle(&Vec2::Y);
}

bool ScreenSafeAreaConfiner::NotchOnBottom() {
    return AnyCutoutBeforeMiddle(&Vec2::Y);
}

Rect ScreenSafeAreaConfiner::Cutout() {
    return HasNotch() ? Screen::Cutouts().front() : Rect();
}

// The device may have been turned while this was disabled.
void ScreenSafeAreaConfiner::OnEnabled() {
    Snap();
    ScreenChangeListener::ScreenChangedEvent.Subscribe(this, &ScreenSafeAreaConfiner::Snap);
}

void ScreenSafeAreaConfiner::OnDisabled() {
    ScreenChangeListener::ScreenChangedEvent.Unsubscribe(this);
}

} // namespace pw

#include "moc_ScreenSafeAreaConfiner.cpp"
