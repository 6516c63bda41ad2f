#pragma once

#include "Platform/Render/Renderer.h"

namespace pw {

/// Draws its main texture as a rectangle.
class SpriteRenderer : public Renderer {
    Q_OBJECT
    Q_PROPERTY(float pixelsPerUnit MEMBER PixelsPerUnit)
    Q_PROPERTY(QPointF pivot MEMBER Pivot)
    Q_PROPERTY(QPointF size READ Size WRITE SetSize)
    Q_PROPERTY(Mode drawMode MEMBER DrawMode)
    Q_PROPERTY(float border MEMBER Border)
    Q_PROPERTY(bool flipX MEMBER FlipX)

public:
    /// How the texture fills the size: stretched, stretched within a frame that keeps its `Border`, or repeated.
    enum class Mode { Stretched, Sliced, Tiled };
    Q_ENUM(Mode)

    /// In its object's units: the texture's own size until one is set.
    Vec2 Size() const { return _size.value_or(NativeSize()); }
    void SetSize(Vec2 size) { _size = size; }
    Vec2 NativeSize() const;
    Rect LocalBounds() const;

    void Draw(DrawList& list) override;

    float PixelsPerUnit = 32;
    /// The point of the rectangle that lies at the object; (0, 0) is its bottom left.
    Vec2 Pivot{0.5f, 0.5f};
    Mode DrawMode = Mode::Stretched;
    /// In pixels of the texture.
    float Border = 0;
    bool FlipX = false;

private:
    void AddSlices(Mesh& mesh) const;

    std::optional<Vec2> _size;
};

} // namespace pw
