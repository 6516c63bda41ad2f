#pragma once

#include <box2d/b2_collision.h>

namespace pw {

/// The line of a ray as Box2D's walk along it tells boxes off it, worked out the same way to the bit, so that a walk
/// of our own meets the boxes that Box2D's would.
struct RayLine {
    RayLine(b2Vec2 from, b2Vec2 to) : From(from) {
        b2Vec2 along = to - from;
        along.Normalize();
        Across = b2Cross(1.0f, along);
        AcrossSize = b2Abs(Across);
    }

    /// Whether `box`, grown on every side by `reach`, lies wholly to one side of the line.
    bool IsOff(const b2AABB& box, float reach = 0.0f) const {
        return b2Abs(b2Dot(Across, From - box.GetCenter())) -
                   b2Dot(AcrossSize, box.GetExtents() + b2Vec2(reach, reach)) >
               0.0f;
    }

    b2Vec2 From;
    b2Vec2 Across;
    b2Vec2 AcrossSize;
};

} // namespace pw
