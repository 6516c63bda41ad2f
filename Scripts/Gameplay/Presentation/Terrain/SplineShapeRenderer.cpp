/*
 * Keeps a spline together with the mesh built from it, and draws the mesh only while its bounds
 * are in view. SetShape replaces spline, mesh and bounds in one go. The updater then widens those
 * bounds every frame, working from the same points.
 */
#include "Scripts/Gameplay/Presentation/Terrain/SplineShapeRenderer.h"

namespace pw {

PW_QML_TYPE(SplineShapeRenderer)
PW_QML_TYPE(SplineBoundsUpdater)

void SplineShapeRenderer::SetShape(Spline spline, const GradientStripGeometry& geometry, int detail) {
    _spline = std::move(spline);
    _mesh = geometry.Build(_spline, detail);
    const Rect bounds = BoundsOf(_spline);
    LocalBounds = Rect::Around(bounds.Center(), bounds.Size() * GradientStripGeometry::BoundsMargin);
}

void SplineShapeRenderer::Draw(DrawList& list) {
    const Affine place = LocalToStage();
    if (list.Wants(Transformed(LocalBounds, place)))
        list.Add(Look, _mesh, place, Tint);
}

Rect SplineBoundsUpdater::CalculateBounds() const {
    if (_renderer->Points().size() <= 1)
        return {};
    const Rect points = BoundsOf(_renderer->Points());
    const Rect& current = _renderer->LocalBounds;
    // Scales the box of the points, not the current bounds, so that the growth does not compound
    // from frame to frame.
    return Rect::Around(points.Center(), points.Size() * BoundsScaling).Including(current.Min).Including(current.Max);
}

void SplineBoundsUpdater::UpdateBounds() {
    const Rect bounds = CalculateBounds();
    // Once grown, the bounds come out the same on the next frame, so the log gets a line for a
    // change only.
    if (bounds == _renderer->LocalBounds)
        return;
    Log::Info("Settings bounds to {0}", fmt::format("Center: {0}, Extents: {1}", bounds.Center(), bounds.Size() / 2));
    _renderer->LocalBounds = bounds;
}

} // namespace pw

#include "moc_SplineShapeRenderer.cpp"
