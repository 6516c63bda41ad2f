/*
 * Samples splines into outlines of short straight edges and answers geometric questions about
 * them. SampleSpline turns control points into Bezier knots, and Flatten halves each curve until
 * its pieces are nearly straight. Each outline point carries the surface of the edge that starts
 * there, which Reverse and the splitting in IsolateFloor preserve. The normal and floor functions
 * expect the outline to run counterclockwise with Y up, so floors run from right to left.
 */
#include "Scripts/Gameplay/Simulation/Holes/Outline.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

/// How far a sampled edge may stray from its curve.
constexpr float Tolerance = 0.02f;
constexpr float ShortestEdge = 0.1f;

/// A point of a Bezier curve with its handles, which are relative to it.
struct Knot {
    Vec2 Point, In, Out;
    Surface Edge;
};

/// A handle from a smooth point along `direction`, short enough to keep the curve within the box of its `chord`.
Vec2 HandleWithin(Vec2 direction, Vec2 chord) {
    // `direction` has unit length. The handle may cover at most three quarters of the chord along
    // an axis: for a chord of 10,1 and a diagonal direction, Y cuts the length from about 3.8 to
    // 1.06, a handle of 0.75,0.75.
    float length = chord.Length() * 0.38f;
    if (direction.X * chord.X > 0)
        length = std::min(length, 0.75f * chord.X / direction.X);
    if (direction.Y * chord.Y > 0)
        length = std::min(length, 0.75f * chord.Y / direction.Y);
    return direction * length;
}

Knot SmoothKnot(Vec2 previous, const ControlPoint& point, Vec2 next) {
    const Vec2 in = point.Point - previous;
    const Vec2 out = next - point.Point;
    const bool turnsInX = in.X * out.X <= 0;
    const bool turnsInY = in.Y * out.Y <= 0;

    Vec2 direction = in.Normalized() + out.Normalized();
    // Where the path turns back in one axis only, the tangent is laid flat in that axis so the
    // curve peaks at the point itself. From 0,0 through 10,5 to 20,3 the direction becomes 1,0 and
    // the curve does not rise above 5.
    if (turnsInY && !turnsInX)
        direction.Y = 0;
    if (turnsInX && !turnsInY)
        direction.X = 0;
    direction = direction.Normalized();
    return {point.Point, HandleWithin(-direction, -in), HandleWithin(direction, out), point.Edge};
}

void AddCorner(std::vector<Knot>& knots, const ControlPoint& previous, const ControlPoint& point, Vec2 next) {
    const Vec2 back = previous.Point - point.Point;
    const Vec2 on = next - point.Point;
    // At most half of each side, so the arcs of two neighbouring corners cannot overlap.
    const float radius = std::min({*point.CornerRadius, back.Length() / 2, on.Length() / 2});
    if (radius < ShortestEdge) {
        // Handles along the sides keep the edge between two sharp corners straight.
        knots.push_back({point.Point, back / 3, on / 3, point.Edge});
        return;
    }

    constexpr float CircleHandle = 0.5523f;
    const Vec2 start = back.Normalized() * radius;
    const Vec2 end = on.Normalized() * radius;
    const Surface surface = previous.Edge == point.Edge ? point.Edge : Surface::Plain;
    // The outer handles reach halfway from the arc to the middle of the side: with a side of 20
    // and a radius of 3 that is 3.5, and with a radius of 10 it is zero.
    knots.push_back({point.Point + start, (back / 2 - start) / 2, -start * CircleHandle, surface});
    knots.push_back({point.Point + end, -end * CircleHandle, (on / 2 - end) / 2, point.Edge});
}

/// Adds the curve's points up to, but not including, its end.
void Flatten(Outline& outline, Vec2 a, Vec2 b, Vec2 c, Vec2 d, Surface surface) {
    const Vec2 chord = d - a;
    // Each cross product is a handle's distance from the chord times the chord's length, which is
    // why the tolerance is scaled by that length too.
    const float bulge = std::max(std::abs(Cross(chord, b - a)), std::abs(Cross(chord, c - a)));
    if (chord.Length() < 4 * ShortestEdge || bulge <= Tolerance * chord.Length()) {
        // The previous point is too close for another edge, so it stays and only takes over the
        // surface.
        if (!outline.empty() && Distance(outline.back().Point, a) < ShortestEdge)
            outline.back().Edge = surface;
        else
            outline.push_back({a, surface});
        return;
    }
    // Splits the curve at its middle into two that together trace the same path.
    const Vec2 ab = (a + b) / 2, bc = (b + c) / 2, cd = (c + d) / 2;
    const Vec2 abc = (ab + bc) / 2, bcd = (bc + cd) / 2;
    const Vec2 middle = (abc + bcd) / 2;
    Flatten(outline, a, ab, abc, middle, surface);
    Flatten(outline, middle, bcd, cd, d, surface);
}

// The two ends must differ in X.
Vec2 PointAtX(Vec2 from, Vec2 to, float x) {
    return {x, from.Y + (to.Y - from.Y) * (x - from.X) / (to.X - from.X)};
}

} // namespace

Outline SampleSpline(std::span<const ControlPoint> points, bool isClosed) {
    const size_t count = points.size();
    std::vector<Knot> knots;
    for (size_t i = 0; i < count; ++i) {
        const ControlPoint& point = points[i];
        const ControlPoint& previous = points[(i + count - 1) % count];
        const Vec2 next = points[(i + 1) % count].Point;
        // The ends of an open spline get straight handles. The neighbour that wraps around to the
        // other end only shapes a handle that is not used.
        if (!isClosed && (i == 0 || i + 1 == count))
            knots.push_back({point.Point, (previous.Point - point.Point) / 3, (next - point.Point) / 3, point.Edge});
        else if (point.CornerRadius)
            AddCorner(knots, previous, point, next);
        else
            knots.push_back(SmoothKnot(previous.Point, point, next));
    }

    Outline outline;
    for (size_t i = 0; i < knots.size() - (isClosed ? 0 : 1); ++i) {
        const Knot& from = knots[i];
        const Knot& to = knots[(i + 1) % knots.size()];
        Flatten(outline, from.Point, from.Point + from.Out, to.Point + to.In, to.Point, from.Edge);
    }

    // Flatten leaves out the end of each curve. A closed outline returns to its first point by
    // itself, while an open one needs the end added; a sample almost on top of it is dropped
    // first.
    const Vec2 end = isClosed ? knots.front().Point : knots.back().Point;
    if (Distance(outline.back().Point, end) < ShortestEdge)
        outline.pop_back();
    if (!isClosed)
        outline.push_back({end});
    return outline;
}

void Reverse(Outline& outline) {
    std::ranges::reverse(outline);
    // After the reversal each surface sits at the wrong end of its edge. For A, B, C with edges
    // AB, BC, CA the order is C, B, A, and the surfaces must shift to BC, AB, CA.
    const Surface closing = outline.front().Edge;
    for (size_t i = 0; i + 1 < outline.size(); ++i)
        outline[i].Edge = outline[i + 1].Edge;
    outline.back().Edge = closing;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    // Measuring from the first point keeps the products small for an outline far from the origin.
    for (size_t i = 0; i < outline.size(); ++i)
        twice += Cross(outline[i].Point - outline[0].Point, EdgeEnd(outline, i) - outline[0].Point);
    return twice / 2;
}

bool Encloses(const Outline& outline, Vec2 point) {
    bool isInside = false;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i].Point, to = EdgeEnd(outline, i);
        // Counts the edges straight above the point; an odd count means inside. Using the same
        // strict comparison for both ends counts a shared corner once and skips vertical edges,
        // which PointAtX cannot take.
        if ((from.X > point.X) != (to.X > point.X) && PointAtX(from, to, point.X).Y > point.Y)
            isInside = !isInside;
    }
    return isInside;
}

std::optional<Vec2> FindSelfCrossing(const Outline& outline) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 start = outline[i].Point, edge = EdgeEnd(outline, i) - start;
        // Neighbouring edges share a point and would count as crossing. The last edge is also a
        // neighbour of the first.
        for (size_t j = i + 2; j < outline.size() - (i == 0 ? 1 : 0); ++j) {
            const Vec2 gap = outline[j].Point - start, other = EdgeEnd(outline, j) - outline[j].Point;
            const float turn = Cross(edge, other);
            if (std::abs(turn) < 1e-4f)
                continue;
            const float along = Cross(gap, other) / turn, alongOther = Cross(gap, edge) / turn;
            if (along >= 0 && along <= 1 && alongOther >= 0 && alongOther <= 1)
                return start + edge * along;
        }
    }
    return std::nullopt;
}

Vec2 OutwardNormal(const Outline& outline, size_t edge) {
    const Vec2 along = (EdgeEnd(outline, edge) - outline[edge].Point).Normalized();
    return {along.Y, -along.X};
}

std::optional<FloorPoint> FloorBelow(const Outline& outline, Vec2 from) {
    std::optional<FloorPoint> highest;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 right = outline[i].Point, left = EdgeEnd(outline, i);
        if (left.X >= right.X || from.X < left.X || from.X > right.X)
            continue;
        const Vec2 point = PointAtX(right, left, from.X);
        // At a point shared by two floor edges the first one found wins.
        if (point.Y <= from.Y && (!highest || point.Y > highest->Point.Y))
            highest = FloorPoint{i, point};
    }
    return highest;
}

// Cuts out the floor around `edge` between `left` and `right` and rotates the outline so that it
// starts at index 0; returns its number of edges, or 0 if `edge` is too steep or no floor. Earlier
// edge indices no longer hold afterwards. A floor from 20 to 0 with limits 5 and 12 is split at
// both, and the result is the single edge from 12 to 5.
size_t IsolateFloor(Outline& outline, size_t edge, float left, float right, float maxSlope) {
    const auto isFloor = [&](size_t i) {
        const Vec2 run = EdgeEnd(outline, i) - outline[i].Point;
        return run.X < 0 && std::abs(run.Y) <= -run.X * maxSlope;
    };
    const auto split = [&](size_t i, float x) {
        OutlinePoint point = outline[i];
        point.Point = PointAtX(point.Point, EdgeEnd(outline, i), x);
        outline.insert(outline.begin() + i + 1, point);
    };
    if (!isFloor(edge))
        return 0;

    const auto previous = [&](size_t i) { return (i + outline.size() - 1) % outline.size(); };
    while (outline[edge].Point.X < right - ShortestEdge && isFloor(previous(edge)))
        edge = previous(edge);
    // The part beyond `right` stays a separate edge. Without a split the edge ends close enough to
    // `right`, and the next one is the start.
    if (outline[edge].Point.X > right + ShortestEdge) {
        if (EdgeEnd(outline, edge).X < right - ShortestEdge)
            split(edge, right);
        ++edge;
    }
    // `edge` may equal the size here; the rotation then changes nothing, and index 0 is indeed the
    // next edge.
    std::ranges::rotate(outline, outline.begin() + edge);

    size_t count = 0;
    for (; outline[count].Point.X > left + ShortestEdge && isFloor(count); ++count) {
        if (EdgeEnd(outline, count).X < left - ShortestEdge)
            split(count, left);
    }
    return count;
}

} // namespace pw
