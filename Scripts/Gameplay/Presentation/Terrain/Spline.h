#pragma once

#include "Platform/Core/Math.h"

#include <vector>

namespace pw {

struct SplinePoint {
    Vec2 Position;
    /// From the position to its two Bézier handles.
    Vec2 LeftTangent;
    Vec2 RightTangent;
    /// Scales the width of a strip here.
    float Height = 1;
    /// The curve runs smoothly through the point.
    bool IsContinuous = false;
};

using Spline = std::vector<SplinePoint>;

/// The box round the points, not the curve.
Rect BoundsOf(const Spline& spline);

namespace SplineExtensions {

/// `progress` runs from 0 to 1, an equal share for each segment.
Vec2 GetPoint(const Spline& spline, float progress);

} // namespace SplineExtensions

} // namespace pw
