#pragma once

namespace pw {

class Image;

namespace ImageExtensions {

enum class ImageNormalizationPriority { Width, Height, Min, Max };

/// Scales a sliced image's borders so that the sprite's stretchable part fits its rectangle. With `ignoreIfBigger`, a
/// rectangle that holds that part anyway gets the borders as they are.
void NormalizePPU(Image& image, ImageNormalizationPriority priorityMode, bool ignoreIfBigger);

} // namespace ImageExtensions
} // namespace pw
