/*
 * Samples a spline into columns, then gives each column a right and a left vertex and joins them
 * into one strip. AddSegment places the columns of one segment and sets their heights. Build works
 * out directions, colours and texture coordinates afterwards, because a column's direction depends
 * on the column after it. The static curve functions keep no state, and the spline's own point
 * lookup uses them too.
 */
#include "Scripts/Gameplay/Presentation/Terrain/GradientStripGeometry.h"

#include "Platform/Core/Log.h"

namespace pw {

namespace {

struct Column {
    Vec2 Position;
    float Height;
};

// Leaves out the end point, which the next segment adds as its first column, or Build as the very
// last. Heights follow the distance travelled between samples, not the curve parameter, so bunched
// samples do not distort the width.
void AddSegment(std::vector<Column>& columns, const SplinePoint& start, const SplinePoint& end, int detail) {
    const size_t first = columns.size();
    std::vector<float> travelled;
    for (int k = 0; k < detail; ++k) {
        const Vec2 point = GradientStripGeometry::PointBetween(start, end, float(k) / float(detail));
        travelled.push_back(k == 0 ? 0 : travelled.back() + Distance(columns.back().Position, point));
        columns.push_back({point, 0});
    }
    const auto interpolate = start.IsContinuous || end.IsContinuous ? GradientStripGeometry::InterpolateSmooth
                                                                    : GradientStripGeometry::InterpolateLinear;
    for (size_t k = 0; k < travelled.size(); ++k)
        columns[first + k].Height =
            interpolate(start.Height, end.Height, InverseLerp(0, travelled.back(), travelled[k]));
}

} // namespace

Mesh GradientStripGeometry::Build(const Spline& spline, int detail) const {
    const int64_t count = (std::ssize(spline) - 1) * detail + 1;
    // A column takes two vertices, hence half the limit. Three points at detail 16 make 2 * 16 + 1
    // = 33 columns. The detail needs its own test: an empty spline at detail -5 would count -1 *
    // -5 + 1 = 6.
    if (count < 2 || detail < 1 || count > GetVertexArrayCount() / 2) {
        Log::Error("A strip needs at least 2 points and at most {0} columns, but has {1} points at detail {2}",
                   GetVertexArrayCount() / 2, spline.size(), detail);
        return {};
    }

    std::vector<Column> columns;
    for (size_t i = 0; i + 1 < spline.size(); ++i)
        AddSegment(columns, spline[i], spline[i + 1], detail);
    columns.push_back({spline.back().Position, spline.back().Height});

    const Rect bounds = BoundsOf(spline);
    // Both axes share this scale, so the texture keeps its proportions. Points in one vertical
    // line have no width to divide by.
    const float uvScale = bounds.Width() > 0 ? 1 / (BoundsMargin * bounds.Width()) : 0;
    Mesh mesh;
    for (size_t j = 0; j < columns.size(); ++j) {
        // The last column has nothing ahead of it, and takes the direction that leads up to it.
        const size_t ahead = std::min(j + 1, columns.size() - 1);
        const Vec2 forward = columns[ahead].Position - columns[ahead - 1].Position;
        const auto [right, left] = GenerateColumnsBi(columns[j].Position, forward, m_EdgeWidth * columns[j].Height);
        const Color color = m_Gradient.Evaluate(float(j) / float(columns.size()));
        mesh.Vertices.push_back({right, (right - bounds.Center()) * uvScale, color, {0, 1}});
        mesh.Vertices.push_back({left, (left - bounds.Center()) * uvScale, color, {0, 0}});
    }
    mesh.JoinStrip(0);
    return mesh;
}

Vec2 GradientStripGeometry::BezierPoint(Vec2 st, Vec2 sp, Vec2 ep, Vec2 et, float t) {
    const float u = 1 - t;
    return sp * (u * u * u) + st * (3 * u * u * t) + et * (3 * u * t * t) + ep * (t * t * t);
}

Vec2 GradientStripGeometry::PointBetween(const SplinePoint& start, const SplinePoint& end, float t) {
    return BezierPoint(start.Position + start.RightTangent, start.Position, end.Position,
                       end.Position + end.LeftTangent, t);
}

float GradientStripGeometry::InterpolateSmooth(float a, float b, float t) {
    // Eases in and out: a quarter of the way along gives (1 - cos 45°) / 2, about 0.15 of the
    // change.
    return InterpolateLinear(a, b, (1 - std::cos(t * Pi)) / 2);
}

std::pair<Vec2, Vec2> GradientStripGeometry::GenerateColumnsBi(Vec2 a, Vec2 forward, float halfWidth) {
    const Vec2 reach = forward.Normalized().Perpendicular() * halfWidth;
    return {a - reach, a + reach};
}

} // namespace pw
