/*
 * Recomputes the image's border scale once at creation and again whenever its width or height
 * changes.
 */
#include "Scripts/UI/Widgets/PixelsPerUnitNormalizer.h"

#include "Platform/Ui/Image.h"

namespace pw {

PW_QML_TYPE(PixelsPerUnitNormalizer)

void PixelsPerUnitNormalizer::OnCreated() {
    for (const auto resized : {&Image::widthChanged, &Image::heightChanged})
        connect(&Require<Image>(), resized, this, &PixelsPerUnitNormalizer::Adjust);
    Adjust();
}

void PixelsPerUnitNormalizer::Adjust() {
    using namespace ImageExtensions;
    // The cast relies on both enums listing the same values in the same order.
    NormalizePPU(Require<Image>(), static_cast<ImageNormalizationPriority>(_priority), _ignoreSize);
}

} // namespace pw

#include "moc_PixelsPerUnitNormalizer.cpp"
