/*
 * Parses hexadecimal colours and shifts the saturation or value of a colour by way of HSV. Both
 * adjusters go through one helper that clamps the sums to 0 to 1.
 */
#include "Scripts/Infrastructure/Extensions/ColorUtils.h"

#include "Platform/Core/Exception.h"
#include "Platform/Core/Math.h"

#include <charconv>

namespace pw::ColorUtils {
namespace {

Color Adjust(const QColor& color, float sAdjustment, float vAdjustment) {
    // Grey has no hue, which Qt reports as -1.
    return QColor::fromHsvF(std::max(color.hsvHueF(), 0.0f), Clamp01(color.hsvSaturationF() + sAdjustment),
                            Clamp01(color.valueF() + vAdjustment));
}

} // namespace

Color HexToColor(std::string_view hex) {
    std::uint32_t digits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing stops at the first character that is not a digit, so "12G456" ends early and is
    // refused.
    if ((hex.size() != 6 && hex.size() != 8) || std::from_chars(hex.data(), end, digits, 16).ptr != end)
        throw ArgumentException(fmt::format("\"{0}\" is not a colour of six or eight hexadecimal digits.", hex), "hex");
    // With eight digits the last two are the alpha: FF000080 gives the colour FF0000 and an alpha
    // of 128 / 255.
    return hex.size() == 6 ? Color::Rgb(digits) : Color::Rgb(digits >> 8, static_cast<float>(digits & 0xFF) / 255);
}

Color AdjustV(Color color, float vAdjustment) {
    return Adjust(color, 0, vAdjustment);
}

Color AdjustS(Color color, float sAdjustment) {
    return Adjust(color, sAdjustment, 0);
}

} // namespace pw::ColorUtils
