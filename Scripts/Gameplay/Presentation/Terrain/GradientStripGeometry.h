#pragma once

#include "Platform/Render/Drawing/Mesh.h"
#include "Scripts/Gameplay/Presentation/Terrain/Spline.h"

namespace pw {

/// Builds a strip of quads along a spline, coloured by a gradient from its start to its end.
class GradientStripGeometry {
public:
    /// The strip's bounds are this much larger than those of the spline's points.
    static constexpr float BoundsMargin = 1.4f;

    /// `edgeWidth` is the distance from the curve to either edge, at height 1.
    explicit GradientStripGeometry(float edgeWidth = 1, Gradient gradient = {})
        : m_EdgeWidth(edgeWidth), m_Gradient(std::move(gradient)) {}

    static constexpr int GetVertexArrayCount() { return 32000; }

    /// `detail` is the number of columns for each segment. A spline that is too short or too long is logged, and gives
    /// an empty mesh.
    Mesh Build(const Spline& spline, int detail) const;

    /// From `sp` with its handle at `st` to `ep` with its handle at `et`.
    static Vec2 BezierPoint(Vec2 st, Vec2 sp, Vec2 ep, Vec2 et, float t);
    static Vec2 PointBetween(const SplinePoint& start, const SplinePoint& end, float t);
    static float InterpolateLinear(float a, float b, float t) { return LerpUnclamped(a, b, t); }
    static float InterpolateSmooth(float a, float b, float t);
    /// The right and the left end of the column at `a`, for a strip that heads along `forward`.
    static std::pair<Vec2, Vec2> GenerateColumnsBi(Vec2 a, Vec2 forward, float halfWidth);

private:
    float m_EdgeWidth;
    Gradient m_Gradient;
};

} // namespace pw
