/*
 * Draws a skeleton into a texture and shows that texture as one tinted quad. While enabled, the
 * base class takes over the skeleton's drawing and passes each visible draw to its subclass.
 * PrepareTextureMapping must come first in a textured draw, as it sets the sizes and areas that
 * rendering, outlining and the quad all read. The world version goes through the texture only when
 * translucent, while the screen version keeps its picture until something that shaped it changes.
 */
#include "Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonTexture.h"

#include <bit>

namespace pw {

PW_QML_BASE(SkimmoSkeletonTextureBase)
PW_QML_TYPE(SkimmoSkeletonTexture)
PW_QML_TYPE(SkimmoSkeletonUITexture)

namespace {

constexpr float UnitsPerStrokeWidth = 0.1f;
/// Finding the outline is the dearest step, and a plain shape bears being magnified.
constexpr float OutlineResolution = 0.5f;

// Rectangles that lie apart give a negative width or height, for which QuadMesh returns an empty
// mesh.
Rect Overlap(const Rect& a, const Rect& b) {
    return {{std::max(a.Min.X, b.Min.X), std::max(a.Min.Y, b.Min.Y)},
            {std::min(a.Max.X, b.Max.X), std::min(a.Max.Y, b.Max.Y)}};
}

/// A power of two. The present one serves until it is four times too large, or a beating wing would keep changing it.
int AllocatedSide(int used, int present) {
    // With 512 present, 129 to 512 keep it, 128 gives 128 and 513 gives 1024. With 0 present, the
    // size is chosen anew.
    return used <= present && used > present / 4 ? present : int(std::bit_ceil(unsigned(used)));
}

/// FNV-1a over the bytes of the figure's triangles, which are floats and indices alone, with no padding, and of the
/// address of its pictures.
uint64_t HashOf(const Skeleton& figure) {
    uint64_t hash = 14695981039346656037ull;
    const auto add = [&](std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes)
            hash = (hash ^ uint64_t(byte)) * 1099511628211ull;
    };
    const Mesh& mesh = figure.PosedMesh();
    add(std::as_bytes(std::span(mesh.Vertices)));
    add(std::as_bytes(std::span(mesh.Indices)));
    const auto atlas = reinterpret_cast<uintptr_t>(figure.Atlas().get());
    add(std::as_bytes(std::span(&atlas, 1)));
    return hash;
}

} // namespace

void SkimmoSkeletonTextureBase::OnEnabled() {
    _skeleton = &Require<SkeletonRenderer>();
    _skeleton->DrawOverride = [this](DrawList& list) {
        const Mesh& mesh = _skeleton->Figure().PosedMesh();
        const Rect bounds = Transformed(mesh.Bounds(), _skeleton->LocalToStage());
        // A figure that is fully faded, empty or outside the drawn area costs no rendering.
        if (Color.A > 0 && bounds.Width() > 0 && bounds.Height() > 0 && bounds.Overlaps(list.Area()))
            Draw(list);
    };
}

// The override holds a pointer to this component, so it must go when the component stops drawing.
// Clearing the size makes the next texture start from its need alone.
void SkimmoSkeletonTextureBase::OnDisabled() {
    if (_skeleton)
        _skeleton->DrawOverride = nullptr;
    _renderTexture.reset();
    _allocatedSize = {0, 0};
}

void SkimmoSkeletonTextureBase::PrepareTextureMapping(const Rect& bounds, const DrawList& list) {
    const Affine place = _skeleton->LocalToStage();
    // The longer axis decides, so a figure stretched one way has enough pixels in that direction.
    const float pixelsPerUnit = list.PixelsPerUnit() * std::max(place.XAxis.Length(), place.YAxis.Length());
    // On whole pixels, so that what stands still in a moving figure does not shimmer.
    const Rect pixels = Rect{bounds.Min * pixelsPerUnit, bounds.Max * pixelsPerUnit}.Grown(float(Padding) / 2);
    const Vec2 min{std::floor(pixels.Min.X), std::floor(pixels.Min.Y)};
    const Vec2 size = Vec2(std::ceil(pixels.Max.X), std::ceil(pixels.Max.Y)) - min;
    _screenSize = {int(size.X), int(size.Y)};

    // With a limit of 1024, a figure of 2048 by 512 pixels gets a factor of 0.5 and uses 1024 by
    // 256. The factor never exceeds 1, and each used side is at least one pixel.
    const float downScaleFactor = std::min(1.f, float(MaxRenderTextureSize) / std::max(size.X, size.Y));
    _usedSize = (_screenSize * downScaleFactor).expandedTo({1, 1});
    _allocatedSize = {AllocatedSide(_usedSize.width(), _allocatedSize.width()),
                      AllocatedSide(_usedSize.height(), _allocatedSize.height())};

    const Vec2 allocated{float(_allocatedSize.width()), float(_allocatedSize.height())};
    _usedArea = {min / pixelsPerUnit, (min + size) / pixelsPerUnit};
    // The texture is often larger than the used part, so it covers more space at the same scale,
    // with the spare room beyond the maximum edges. Dividing by the used size instead would
    // stretch the figure.
    _textureArea = {_usedArea.Min, _usedArea.Min + allocated / (pixelsPerUnit * downScaleFactor)};
}

DrawList& SkimmoSkeletonTextureBase::BeginTexture(std::shared_ptr<RenderTexture>& texture, float resolution) const {
    if (!texture)
        texture = std::make_shared<RenderTexture>();
    const QSize size = _allocatedSize * resolution;
    return texture->Begin(_textureArea, size.width(), size.height());
}

// Drawn in the skeleton's own space, which is that of the texture area. AssignAtQuad applies the
// place on the stage later, so using it here would apply it twice.
void SkimmoSkeletonTextureBase::RenderToRenderTexture() {
    _skeleton->DrawFigure(BeginTexture(_renderTexture), {});
}

// Texture coordinates run downwards while Y runs upwards: in an area from 0 to 8, a part from 0 to
// 4 spans 0.5 to 1. The returned mesh is reused, so it must be consumed before the next call.
const Mesh& SkimmoSkeletonTextureBase::QuadMesh(const Rect& shown) {
    const auto across = [&](float x) { return (x - _textureArea.Min.X) / _textureArea.Width(); };
    const auto down = [&](float y) { return (_textureArea.Max.Y - y) / _textureArea.Height(); };
    _quad.Clear();
    if (shown.Width() > 0 && shown.Height() > 0)
        _quad.AddRect(shown, {{across(shown.Min.X), down(shown.Max.Y)}, {across(shown.Max.X), down(shown.Min.Y)}});
    return _quad;
}

void SkimmoSkeletonTextureBase::AssignAtQuad(DrawList& list, Material material, const Rect& shown) {
    material.SetMainTexture(_renderTexture);
    list.Add(material, QuadMesh(shown), _skeleton->LocalToStage(), Color);
}

void SkimmoSkeletonTexture::Draw(DrawList& list) {
    if (Color.A >= 1) {
        _skeleton->DrawFigure(list, _skeleton->LocalToStage(), Color);
        return;
    }
    PrepareTextureMapping(_skeleton->Figure().PosedMesh().Bounds(), list);
    RenderToRenderTexture();
    AssignAtQuad(list, Material(), _usedArea);
}

void SkimmoSkeletonUITexture::OnDisabled() {
    SkimmoSkeletonTextureBase::OnDisabled();
    _outlineShape.reset();
    // Forgets the last inputs along with the textures. Otherwise an unchanged figure would count
    // as drawn after enabling again, though its picture is gone.
    _drawn = {};
}

void SkimmoSkeletonUITexture::Draw(DrawList& list) {
    const Skeleton& figure = _skeleton->Figure();
    // A width of 40 is 4 units, and a negative one counts as none. The bounds grow by as much, to
    // leave room for the outline.
    const float stroke = std::max(StrokeWidth, 0.f) * UnitsPerStrokeWidth;
    PrepareTextureMapping(figure.PosedMesh().Bounds().Grown(stroke), list);

    // Color and StrokeColor are left out because they are applied with the quad, so fading or
    // recolouring does not render the figure again.
    const Inputs inputs{HashOf(figure), _textureArea, _skeleton->Tint, _skeleton->IsSilhouette, stroke};
    if (std::exchange(_drawn, inputs) != inputs) {
        RenderToRenderTexture();
        if (stroke > 0)
            RenderOutline(stroke);
    }

    Rect shown = _usedArea;
    if (const RenderStage* stage = _skeleton->Stage(); stage && CustomRenderRect) {
        const Rect onScreen = CustomRenderRect->WorldRect();
        const Vec2 corner = stage->ScreenToStage(onScreen.Min);
        // Adding the second corner to a rectangle of the first orders the edges whichever way the
        // axes run. The cut applies to the quad and not to the texture, so moving it needs no new
        // rendering.
        const Rect onStage = Rect{corner, corner}.Including(stage->ScreenToStage(onScreen.Max));
        shown = Overlap(shown, Transformed(onStage, _skeleton->LocalToStage().Inverse()));
    }
    Material material(stroke > 0 ? "Render/Outlined" : "Render/Sprite");
    if (stroke > 0) {
        material.SetTexture("_Shape", {_outlineShape});
        material.SetColor("_OutlineColor", StrokeColor);
    }
    AssignAtQuad(list, std::move(material), shown);
}

// Reads the finished figure, so it must follow RenderToRenderTexture. The width is passed as a
// share of the texture: 4 units in an area of 16 by 32 are 0.25 and 0.125.
void SkimmoSkeletonUITexture::RenderOutline(float width) {
    Material outline("Render/Spread");
    outline.SetMainTexture(_renderTexture);
    outline.SetVector("_OutlineWidth", width / _textureArea.Width(), width / _textureArea.Height());
    BeginTexture(_outlineShape, OutlineResolution).Add(outline, QuadMesh(_usedArea));
}

} // namespace pw

#include "moc_SkimmoSkeletonTexture.cpp"
