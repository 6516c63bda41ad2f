/*
 * Plain values that pass between the ads, their listeners and the presenter.
 */
#pragma once

#include <optional>
#include <string>

namespace pw {

struct AdInfo {
    std::string AdUnit;
    std::string AdNetwork;
    // Empty when no revenue is known, which is distinct from a revenue of zero.
    std::optional<double> Revenue;
};

struct AdError {
    static constexpr int NoFill = 1;
    static constexpr int NotLoaded = 2;
    static constexpr int ScreenBusy = 3;
    static constexpr int NoAppKey = 4;

    // Zero is none of the codes above.
    int Code = 0;
    std::string Message;
};

/// In screen units.
struct BannerSize {
    /// As wide as the screen.
    static constexpr float Adaptive = -1;

    float Width = Adaptive;
    float Height = 120;
};

enum class BannerPosition { TopCenter, BottomCenter };

} // namespace pw
