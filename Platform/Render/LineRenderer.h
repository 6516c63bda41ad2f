#pragma once

#include "Platform/Render/Ramp.h"
#include "Platform/Render/Renderer.h"

namespace pw {

/// A band with smooth edges along a path. Its texture runs along it, from the left at the path's start.
class RibbonRenderer : public Renderer {
    Q_OBJECT
    Q_PROPERTY(float width MEMBER Width)
    Q_PROPERTY(QList<qreal> widths MEMBER Widths)
    Q_PROPERTY(QStringList colors MEMBER Colors)
    Q_PROPERTY(float tileLength MEMBER TileLength)

public:
    float Width = 1;
    /// Factors on `Width`, and colours, from the path's start to its end.
    Ramp Widths;
    ColorRamp Colors;
    /// The texture repeats every so many units; 0 stretches it over the whole path.
    float TileLength = 0;

protected:
    struct Joint {
        Vec2 Position;
        /// From 0 at the start to 1 at the end.
        float Progress = 0;
        /// Where a repeating texture is, in units.
        float Distance = 0;
    };

    RibbonRenderer() : Renderer("Render/Strip") {}

    void DrawRibbon(DrawList& list, std::span<const Joint> path, const Affine& place, float widthScale = 1);
};

/// A ribbon through points in its object's space.
class LineRenderer : public RibbonRenderer {
    Q_OBJECT

public:
    void Draw(DrawList& list) override;

    std::vector<Vec2> Points;
};

} // namespace pw
