#pragma once

#include "Platform/Render/Renderer.h"
#include "Scripts/Gameplay/Presentation/Terrain/GradientStripGeometry.h"

namespace pw {

/// Draws a band of colour along a spline in its object's space.
class SplineShapeRenderer : public Renderer {
    Q_OBJECT

public:
    SplineShapeRenderer() : Renderer("Render/Strip") {}

    const Spline& Points() const { return _spline; }
    void SetShape(Spline spline, const GradientStripGeometry& geometry, int detail = 16);

    void Draw(DrawList& list) override;

    /// It is not drawn while these are out of view. A new shape resets them.
    Rect LocalBounds;

private:
    Spline _spline;
    Mesh _mesh;
};

/// Grows the bounds of the shape on its object, for a strip that swings wide of its points. They never shrink.
class SplineBoundsUpdater : public Component {
    Q_OBJECT
    Q_PROPERTY(float boundsScaling MEMBER BoundsScaling)

public:
    Rect CalculateBounds() const;
    void UpdateBounds();

    float BoundsScaling = 1;

protected:
    void OnCreated() override { _renderer = &Require<SplineShapeRenderer>(); }
    void OnFrameUpdate() override { UpdateBounds(); }

private:
    Ref<SplineShapeRenderer> _renderer;
};

} // namespace pw
