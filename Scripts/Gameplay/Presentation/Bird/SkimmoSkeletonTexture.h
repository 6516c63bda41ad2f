#pragma once

#include "Platform/Render/Drawing/RenderTexture.h"
#include "Platform/Render/Skeletons/SkeletonRenderer.h"
#include "Platform/Ui/RectItem.h"

namespace pw {

/// While enabled, shows the skeleton of its object by way of a texture. The figure then tints and fades as one image,
/// where fading each slot would let them show through one another.
class SkimmoSkeletonTextureBase : public Component {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER Color)
    Q_PROPERTY(int maxRenderTextureSize MEMBER MaxRenderTextureSize)
    Q_PROPERTY(int padding MEMBER Padding)

public:
    float Opacity() const { return Color.A; }
    void SetOpacity(float opacity) { Color.A = opacity; }

    /// In pixels: the figure on the screen, the share of the texture that it fills, and the texture, (0, 0) if none.
    QSize ScreenSize() const { return _screenSize; }
    QSize UsedRenderTextureSize() const { return _usedSize; }
    QSize AllocatedRenderTextureSize() const { return _allocatedSize; }

    /// Multiplies the image.
    pw::Color Color;
    /// A figure that is larger on the screen is drawn at this size and magnified.
    int MaxRenderTextureSize = 1024;
    /// In pixels, both sides together.
    int Padding = 10;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    virtual void Draw(DrawList& list) = 0;

    /// Sizes the texture for `bounds`, of the skeleton's space, as `list` will show them.
    void PrepareTextureMapping(const Rect& bounds, const DrawList& list);
    /// Starts `texture` anew, to cover the prepared area with `resolution` of its pixels.
    DrawList& BeginTexture(std::shared_ptr<RenderTexture>& texture, float resolution = 1) const;
    void RenderToRenderTexture();
    /// The part `shown` of the prepared area.
    const Mesh& QuadMesh(const Rect& shown);
    void AssignAtQuad(DrawList& list, Material material, const Rect& shown);

    Ref<SkeletonRenderer> _skeleton;
    std::shared_ptr<RenderTexture> _renderTexture;
    /// In the skeleton's space: what the figure takes up with its padding, and what the whole texture covers.
    Rect _usedArea;
    Rect _textureArea;

private:
    QSize _screenSize{0, 0};
    QSize _usedSize{0, 0};
    QSize _allocatedSize{0, 0};
    Mesh _quad;
};

/// For a skeleton in the world. An opaque one looks the same without the texture, and is drawn directly.
class SkimmoSkeletonTexture : public SkimmoSkeletonTextureBase {
    Q_OBJECT

private:
    void Draw(DrawList& list) override;
};

/// For a skeleton on the screen, which it outlines. A figure that stands still, or is posed again as it was, is not
/// drawn again: one posed at whole steps (`SkeletonRenderer::PoseStep`) is drawn only as often as its pose changes.
class SkimmoSkeletonUITexture : public SkimmoSkeletonTextureBase {
    Q_OBJECT
    Q_PROPERTY(float strokeWidth MEMBER StrokeWidth)
    Q_PROPERTY(QColor strokeColor MEMBER StrokeColor)
    Q_PROPERTY(pw::RectItem* customRenderRect MEMBER CustomRenderRect)

public:
    /// In tenths of the skeleton's units, 0 to 100.
    float StrokeWidth = 40;
    pw::Color StrokeColor;
    /// Cuts off what lies outside it.
    Ref<RectItem> CustomRenderRect;

private:
    /// All that decides the picture.
    struct Inputs {
        /// A hash of the posed figure's triangles and its pictures.
        uint64_t Figure = 0;
        Rect Area;
        pw::Color Tint;
        bool IsSilhouette = false;
        float StrokeWidth = 0;

        bool operator==(const Inputs&) const = default;
    };

    void OnDisabled() override;
    void Draw(DrawList& list) override;
    void RenderOutline(float width);

    std::shared_ptr<RenderTexture> _outlineShape;
    Inputs _drawn;
};

} // namespace pw
