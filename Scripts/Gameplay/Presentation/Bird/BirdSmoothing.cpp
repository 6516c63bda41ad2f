/*
 * Computes timed arcs for a drawn bird, and blends tick positions while an error offset decays to
 * zero.
 */
#include "Scripts/Gameplay/Presentation/Bird/BirdSmoothing.h"

#include <utility>

namespace pw {

namespace {

constexpr float SettleSeconds = 0.12f;

constexpr float Cube(float value) {
    return value * value * value;
}

} // namespace

Vec2 SmoothingJob::PositionAt(double time, bool losesSpeed) const {
    // A job without duration counts as finished and gives its target.
    const float t = EndTime > StartTime ? Clamp01(float((time - StartTime) / (EndTime - StartTime))) : 1;
    const Vec2 way = TargetPosition - StartPosition;
    // Halfway in time, a rise has covered 0.875 of its height and a fall 0.125.
    const Vec2 share(losesSpeed ? std::sin(t * Pi / 2) : t, way.Y >= 0 ? 1 - Cube(1 - t) : Cube(t));
    return StartPosition + way * share;
}

void TickInterpolator::Reset(Vec2 position) {
    _previous = _latest = position;
    DropError();
}

void TickInterpolator::Correct(Vec2 position) {
    const Vec2 change = position - std::exchange(_latest, position);
    // Both ends move by the change and the error takes it back, so PositionAt gives the same
    // result as before.
    _previous += change;
    _error -= change;
}

void TickInterpolator::Advance(Vec2 position, int ticks) {
    // Steps back one tick's share: from 0 to 8 in 4 ticks, `_previous` becomes 6.
    if (ticks > 0)
        _previous = Lerp(position, _latest, 1 / float(ticks));
    _latest = position;
}

void TickInterpolator::Divert(Vec2 position, float phase) {
    _error += position - PositionAt(phase);
    _errorVelocity = {};
}

void TickInterpolator::Settle(float seconds) {
    if (seconds > 0)
        _error = SmoothDamp(_error, {}, _errorVelocity, SettleSeconds, seconds);
}

void TickInterpolator::DropError() {
    _error = _errorVelocity = {};
}

} // namespace pw
