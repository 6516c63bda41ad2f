#pragma once

#include "Platform/Core/Math.h"

namespace pw {

/// One timed correction of where a bird is drawn. Times are game time in seconds.
struct SmoothingJob {
    /// A stretch of a predicted path. Any other job chases the simulated bird, and has no positions.
    bool IsPredictiveSmoothing = false;
    double StartTime = 0;
    double EndTime = 0;
    Vec2 StartPosition;
    Vec2 TargetPosition;

    /// On an arc that slows towards its top. `losesSpeed` eases the way across too, as in a brake or a dive.
    Vec2 PositionAt(double time, bool losesSpeed) const;
};

/// Turns a position for each tick into an even motion at any frame rate. It runs from the previous tick's position to
/// the latest, and works off a change to ticks that it has already shown instead of jumping.
class TickInterpolator {
public:
    void Reset(Vec2 position);
    /// Where the latest tick turns out to have ended, after a replay.
    void Correct(Vec2 position);
    /// Takes the position `ticks` after the latest; 0 replaces the latest.
    void Advance(Vec2 position, int ticks);
    /// Makes `position` the result for now, to be worked off like a correction.
    void Divert(Vec2 position, float phase);
    /// Works off some of the error.
    void Settle(float seconds);
    void DropError();

    /// `phase` is the share of a tick that has passed since the latest.
    Vec2 PositionAt(float phase) const { return Lerp(_previous, _latest, phase) + _error; }
    /// The longer of the two ways that it has to cover: the latest tick's, and the error.
    float LongestLeap() const { return std::max(Distance(_previous, _latest), _error.Length()); }

private:
    Vec2 _previous;
    Vec2 _latest;
    Vec2 _error;
    Vec2 _errorVelocity;
};

} // namespace pw
