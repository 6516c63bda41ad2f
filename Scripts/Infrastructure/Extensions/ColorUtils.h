#pragma once

#include "Platform/Core/Color.h"

#include <string_view>

namespace pw::ColorUtils {

/// From RRGGBB or RRGGBBAA, without a leading mark. Throws for anything else.
Color HexToColor(std::string_view hex);

constexpr Color WithAlpha(Color color, float alpha) {
    return {color.R, color.G, color.B, alpha};
}

/// Adds to the value of hue, saturation and value. The result is opaque.
Color AdjustV(Color color, float vAdjustment);
/// The same for the saturation.
Color AdjustS(Color color, float sAdjustment);

} // namespace pw::ColorUtils
