#pragma once

#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"

#include <span>

namespace pw {

using Outline = std::vector<OutlinePoint>;

struct ControlPoint {
    Vec2 Point;
    /// None where the curve runs smoothly through the point; else how far from the corner its rounding begins.
    std::optional<float> CornerRadius;
    /// What the curve from this point to the next is made of.
    Surface Edge = Surface::Plain;
};

/// Samples the curve through `points`. It never overshoots: its peaks, dips and flats are where the points put them.
Outline SampleSpline(std::span<const ControlPoint> points, bool isClosed);

/// Runs the other way round, every edge keeping its surface.
void Reverse(Outline& outline);
/// Positive for a counter-clockwise outline.
float SignedArea(const Outline& outline);
bool Encloses(const Outline& outline, Vec2 point);
std::optional<Vec2> FindSelfCrossing(const Outline& outline);

// The rest take a closed counter-clockwise outline, on whose floors the points run from right to left.

/// Where the edge from point `edge` ends.
inline Vec2 EdgeEnd(const Outline& outline, size_t edge) {
    return outline[(edge + 1) % outline.size()].Point;
}
Vec2 OutwardNormal(const Outline& outline, size_t edge);

struct FloorPoint {
    size_t Edge;
    Vec2 Point;
};

/// The highest upward-facing edge straight below `from`.
std::optional<FloorPoint> FloorBelow(const Outline& outline, Vec2 from);

/// Follows the floor both ways from `edge` as far as x = `left` and x = `right`, or until it is steeper than
/// `maxSlope` (rise over run). Adds points at the two ends, and renumbers the outline so that the stretch comes first.
/// Returns how many edges it has.
size_t IsolateFloor(Outline& outline, size_t edge, float left, float right, float maxSlope);

} // namespace pw
