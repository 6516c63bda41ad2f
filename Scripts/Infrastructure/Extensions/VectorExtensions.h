#pragma once

#include "Platform/Core/Math.h"

// Angles are in degrees, anticlockwise from the x axis.

namespace pw::VectorExtensions {

/// The direction in which `to` lies, seen from `from`: -180 to 180.
inline float AngleTo(Vec2 from, Vec2 to) {
    return std::atan2(to.Y - from.Y, to.X - from.X) * RadiansToDegrees;
}

inline Vec2 Rotate(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * DegreesToRadians);
    const float cosine = std::cos(degrees * DegreesToRadians);
    return {v.X * cosine - v.Y * sine, v.X * sine + v.Y * cosine};
}

constexpr Vec2 WithX(Vec2 v, float newX) {
    return {newX, v.Y};
}

constexpr Vec2 WithY(Vec2 v, float newY) {
    return {v.X, newY};
}

} // namespace pw::VectorExtensions

namespace pw::VectorUtil {

inline float AngleBetween(Vec2 from, Vec2 to) {
    return VectorExtensions::AngleTo(from, to);
}

inline Vec2 CreateVector(float magnitude, float angle) {
    return VectorExtensions::Rotate({magnitude, 0}, angle);
}

/// The point at `t` of the cubic from `p1` to `p2`, whose tangents are `v1` and `v2` over an interval of `dt`.
/// Afterwards `v1` is blended towards `v2`.
constexpr Vec2 Hermite(float t, Vec2 p1, Vec2 p2, Vec2& v1, Vec2 v2, float dt) {
    const float arrival = t * t * (3 - 2 * t);
    const Vec2 point =
        p1 * (1 - arrival) + p2 * arrival + v1 * (t * (t - 1) * (t - 1) * dt) + v2 * (t * t * (t - 1) * dt);
    v1 = Lerp(v1, v2, t);
    return point;
}

inline Vec2 Abs(Vec2 v) {
    return {std::abs(v.X), std::abs(v.Y)};
}

} // namespace pw::VectorUtil
