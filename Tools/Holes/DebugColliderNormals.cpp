/*
 * Draws a short line along the outward normal at both ends of each edge of the ungrouped terrain,
 * coloured by how far that normal leans from straight up.
 */
#include "Tools/Holes/DebugColliderNormals.h"

#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"

#include <QPainter>

namespace pw::holes {

void DebugColliderNormals::Draw(QPainter& painter, const HoleDefinition& hole,
                                const std::function<QPointF(Vec2)>& toPicture) const {
    constexpr float Length = 2;
    for (const TerrainDefinition& piece : hole.Terrain) {
        for (size_t index = 0; !piece.Group && index < piece.Outline.size(); ++index) {
            const Vec2 from = piece.Position + piece.Outline[index].Point;
            // The remainder closes the outline: of four points, the last edge runs from 3 to (3 +
            // 1) % 4 = 0.
            const Vec2 to = piece.Position + piece.Outline[(index + 1) % piece.Outline.size()].Point;
            // Outlines run anticlockwise, so the outside is on the right.
            const Vec2 normal = (from - to).Perpendicular().Normalized();
            // With the default threshold, a level floor (0 degrees) is green and a wall (90) red.
            const bool facesUp = std::abs(SignedAngle({0, 1}, normal)) < AngleUpThreshold;
            painter.setPen(QPen(facesUp ? Qt::darkGreen : Qt::red, 1.5));
            for (const Vec2 end : {from, to})
                painter.drawLine(toPicture(end), toPicture(end + normal * Length));
        }
    }
}

} // namespace pw::holes
