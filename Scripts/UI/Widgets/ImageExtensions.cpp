/*
 * Works out an image's pixels-per-unit multiplier from the size of its sprite's stretchable part
 * relative to its rectangle.
 */
#include "Scripts/UI/Widgets/ImageExtensions.h"

#include "Platform/Ui/Image.h"

namespace pw::ImageExtensions {

namespace {

float Pick(Vec2 ratio, ImageNormalizationPriority priorityMode) {
    switch (priorityMode) {
    case ImageNormalizationPriority::Width: return ratio.X;
    case ImageNormalizationPriority::Height: return ratio.Y;
    case ImageNormalizationPriority::Min: return std::min(ratio.X, ratio.Y);
    case ImageNormalizationPriority::Max: return std::max(ratio.X, ratio.Y);
    }
    throw ArgumentException(fmt::format("There is no priority mode {0}.", int(priorityMode)), "priorityMode");
}

} // namespace

void NormalizePPU(Image& image, ImageNormalizationPriority priorityMode, bool ignoreIfBigger) {
    const Vec2 size = image.Size();
    // Without a sprite or a real size there is no ratio to take, so the multiplier keeps its
    // value.
    if (image.Sprite().empty() || size.LengthSquared() < 1e-10f)
        return;
    const Vec2 stretchable = image.Border().Inside(image.SpriteSize()).Size();
    // A stretchable width of 60 in a rectangle 30 wide gives 2.
    const Vec2 ratio(stretchable.X / size.X, stretchable.Y / size.Y);
    const bool staysAsItIs = ignoreIfBigger && size.X >= stretchable.X && size.Y >= stretchable.Y;
    // A side of zero length makes its ratio infinite or NaN; the sum carries either, and the
    // multiplier falls back to 1.
    image.SetPixelsPerUnitMultiplier(staysAsItIs || !std::isfinite(ratio.X + ratio.Y) ? 1 : Pick(ratio, priorityMode));
}

} // namespace pw::ImageExtensions
