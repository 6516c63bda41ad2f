#pragma once

#include <QPointF>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace pw {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero too.
constexpr float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

inline int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

inline int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

/// Wraps `value` into 0 to `length`.
float Repeat(float value, float length);
/// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring that reaches `target` in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// A point or direction, y up. In QML it is a point: `Qt.point(3, 4)`.
struct Vec2 {
    float X = 0;
    float Y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : X(x), Y(y) {}
    constexpr Vec2(QPointF point) : X(static_cast<float>(point.x())), Y(static_cast<float>(point.y())) {}
    constexpr operator QPointF() const { return {X, Y}; }

    static constexpr Vec2 All(float value) { return {value, value}; }

    constexpr float LengthSquared() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2();
    }
    /// Turned a quarter anticlockwise.
    constexpr Vec2 Perpendicular() const { return {-Y, X}; }

    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    friend constexpr Vec2 operator*(float factor, Vec2 vector) { return vector * factor; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }

    /// Exact.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr bool operator==(const QPointF& point) const { return *this == Vec2(point); }
};

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.X * b.X + a.Y * b.Y;
}

constexpr float Cross(Vec2 a, Vec2 b) {
    return a.X * b.Y - a.Y * b.X;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

Vec2 ClampLength(Vec2 vector, float maxLength);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime);
/// Degrees from one direction to the other, anticlockwise, -180 to 180.
float SignedAngle(Vec2 from, Vec2 to);

/// An axis-aligned box.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Center() const { return (Min + Max) / 2; }
    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }

    constexpr bool Contains(Vec2 p) const { return p.X >= Min.X && p.X <= Max.X && p.Y >= Min.Y && p.Y <= Max.Y; }
    constexpr bool Overlaps(const Rect& other) const {
        return Min.X <= other.Max.X && Max.X >= other.Min.X && Min.Y <= other.Max.Y && Max.Y >= other.Min.Y;
    }
    constexpr Rect Grown(float margin) const { return {Min - Vec2::All(margin), Max + Vec2::All(margin)}; }
    constexpr Rect Including(Vec2 p) const {
        return {{std::min(Min.X, p.X), std::min(Min.Y, p.Y)}, {std::max(Max.X, p.X), std::max(Max.Y, p.Y)}};
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// Maps one space into another: where the axes and the origin end up.
struct Affine {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin;

    /// Scales, then rotates anticlockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale = {1, 1});

    constexpr Vec2 Vector(Vec2 vector) const { return XAxis * vector.X + YAxis * vector.Y; }
    constexpr Vec2 Point(Vec2 point) const { return Vector(point) + Origin; }
    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {Vector(inner.XAxis), Vector(inner.YAxis), Point(inner.Origin)};
    }
    /// A mapping with scale 0 has none; its inverse maps everything to zero.
    Affine Inverse() const;
};

} // namespace pw

template <>
struct fmt::formatter<pw::Vec2> : fmt::formatter<fmt::string_view> {
    auto format(pw::Vec2 vector, fmt::format_context& context) const {
        return fmt::format_to(context.out(), "({:.2f}, {:.2f})", vector.X, vector.Y);
    }
};
