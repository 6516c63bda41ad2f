#pragma once

#include <QColor>
#include <QSGGeometryNode>

#include <memory>
#include <span>

class QSGTexture;

namespace pw {

/// A colour as vertices carry it: bytes, multiplied by its alpha.
struct VertexColor {
    uchar Red = 0, Green = 0, Blue = 0, Alpha = 0;

    VertexColor() = default;
    explicit VertexColor(const QColor& color, float opacity = 1);
};

/// `color` without its hue.
QColor Desaturated(const QColor& color);

/// Textured, tinted triangles: the scene-graph node behind pictures and text. Nodes with one texture and one shading
/// are drawn together, whatever their colours.
class QuadNode : public QSGGeometryNode {
public:
    enum class Shading { Plain, Greyscale, Shimmer, Glyph };

    struct Vertex {
        float X, Y;
        /// From 0 to 1 across the texture; in texels for glyphs, whose atlas grows.
        float U, V;
        VertexColor Tint;
        /// For glyphs: the distance at which the edge lies, and its change per texel.
        float Edge = 0, EdgeSlope = 0;
    };

    /// Position, texture coordinates, tint and the two extra floats of a `Vertex`. Other nodes whose vertices are laid
    /// out the same way use it too.
    static const QSGGeometry::AttributeSet& VertexLayout();

    QuadNode();

    /// Glyphs take no `texture`: they read the glyph atlas. The texture repeats along the axes in `repeats`, and is
    /// clamped to its edge along the others. `time` moves the shimmer.
    void SetShading(Shading shading, std::shared_ptr<QSGTexture> texture, Qt::Orientations repeats = {},
                    float time = 0);
    /// Every four vertices make a quad, in order round its edge.
    void SetQuads(std::span<const Vertex> vertices);
};

} // namespace pw
