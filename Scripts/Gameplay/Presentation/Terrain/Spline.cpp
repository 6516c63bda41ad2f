/*
 * Finds the box round a spline's points, and the place on its curve at a given overall progress.
 */
#include "Scripts/Gameplay/Presentation/Terrain/Spline.h"

#include "Scripts/Gameplay/Presentation/Terrain/GradientStripGeometry.h"

namespace pw {

Rect BoundsOf(const Spline& spline) {
    if (spline.empty())
        return {};
    Rect bounds{spline.front().Position, spline.front().Position};
    for (const SplinePoint& point : spline)
        bounds = bounds.Including(point.Position);
    return bounds;
}

Vec2 SplineExtensions::GetPoint(const Spline& spline, float progress) {
    if (spline.empty())
        return {};
    const int last = int(spline.size()) - 1;
    // With 5 points, progress 0.6 gives place 2.4, which is 0.4 of the way from point 2 to point
    // 3. At progress 0 the first point serves as both ends.
    const float place = float(last) * progress;
    const int end = std::clamp(CeilToInt(place), 0, last);
    const int start = std::max(end - 1, 0);
    return GradientStripGeometry::PointBetween(spline[start], spline[end], place - float(start));
}

} // namespace pw
