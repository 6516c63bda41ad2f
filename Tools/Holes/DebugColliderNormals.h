#pragma once

#include "Platform/Core/Math.h"

#include <functional>

class QPainter;

namespace pw {
struct HoleDefinition;
}

namespace pw::holes {

/// Marks which way each edge of the fixed terrain faces: green where it is level enough to count as ground, else red.
struct DebugColliderNormals {
    /// Degrees from straight up.
    float AngleUpThreshold = 55;

    void Draw(QPainter& painter, const HoleDefinition& hole, const std::function<QPointF(Vec2)>& toPicture) const;
};

} // namespace pw::holes
