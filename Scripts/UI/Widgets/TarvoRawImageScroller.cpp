/*
 * Moves the image's tile offset a little each frame.
 */
#include "Scripts/UI/Widgets/TarvoRawImageScroller.h"

#include "Platform/Ui/Image.h"

namespace pw {

PW_QML_TYPE(TarvoRawImageScroller)

void TarvoRawImageScroller::OnFrameUpdate() {
    Image& image = Require<Image>();
    const Vec2 offset = image.TileOffset() + ScrollSpeed * Time::DeltaTime();
    // A repeating pattern needs only the fraction, so 1.25 becomes 0.25 and -0.25 becomes 0.75.
    image.SetTileOffset({offset.X - std::floor(offset.X), offset.Y - std::floor(offset.Y)});
}

} // namespace pw

#include "moc_TarvoRawImageScroller.cpp"
