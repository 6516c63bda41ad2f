#include "Platform/Core/Math.h"

namespace pw {

float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * drift) * decay;
    return target + (offset + drift) * decay;
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    return vector.LengthSquared() > maxLength * maxLength ? vector.Normalized() * maxLength : vector;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
    return Distance(current, target) <= maxDistance ? target : current + (target - current).Normalized() * maxDistance;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
    return {SmoothDamp(current.X, target.X, velocity.X, smoothTime, deltaTime),
            SmoothDamp(current.Y, target.Y, velocity.Y, smoothTime, deltaTime)};
}

float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to), Dot(from, to)) * RadiansToDegrees;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.X, 0}, {0, scale.Y}, position};
    const Vec2 direction{std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
    return {direction * scale.X, direction.Perpendicular() * scale.Y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Cross(XAxis, YAxis);
    if (determinant == 0)
        return {Vec2(), Vec2(), Vec2()};
    Affine inverse{Vec2(YAxis.Y, -XAxis.Y) / determinant, Vec2(-YAxis.X, XAxis.X) / determinant, Vec2()};
    inverse.Origin = -inverse.Vector(Origin);
    return inverse;
}

} // namespace pw
