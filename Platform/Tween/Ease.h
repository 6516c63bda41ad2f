#pragma once

#include <functional>

namespace pw {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Maps the share of the time that has passed, 0 to 1, to the share of the way that is covered.
using EaseCurve = std::function<float(float)>;

/// How far the back eases swing past their ends: about a tenth of the way.
inline constexpr float DefaultOvershoot = 1.70158f;

EaseCurve CurveOf(Ease ease, float overshoot = DefaultOvershoot);

} // namespace pw
