/*
 * Builds a rectangle around the pivot, in the object's units, and adds it to the draw list in one
 * of three ways of mapping the texture. Nothing is built when the list does not want the placed
 * bounds.
 */
#include "Platform/Render/SpriteRenderer.h"

namespace pw {

PW_QML_TYPE(SpriteRenderer)

Vec2 SpriteRenderer::NativeSize() const {
    return Look.MainTexture() ? Look.MainTexture()->Size() / PixelsPerUnit : Vec2(1, 1);
}

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 size = Size();
    return {-Pivot * size, size - Pivot * size};
}

void SpriteRenderer::Draw(DrawList& list) {
    Affine place = LocalToStage();
    // Mirrors about the pivot, as only the axis turns and the mesh stays the same.
    if (FlipX)
        place.XAxis = -place.XAxis;
    const Rect bounds = LocalBounds();
    if (!list.Wants(Transformed(bounds, place)))
        return;

    Mesh& mesh = ScratchMesh();
    switch (DrawMode) {
    case Mode::Stretched: mesh.AddRect(bounds); break;
    case Mode::Sliced: AddSlices(mesh); break;
    case Mode::Tiled:
        const Vec2 tile = NativeSize();
        Look.SetMainTexture(Look.MainTexture(), TextureWrap::Repeat);
        // Tiles start at the bottom left, where v is 1. At 2.5 tiles high, v runs from 1 at the
        // bottom to -1.5 at the top, hence the repeating wrap.
        mesh.AddRect(bounds, {{0, 1 - bounds.Height() / tile.Y}, {bounds.Width() / tile.X, 1}});
        break;
    }
    list.Add(Look, mesh, place, Tint);
}

void SpriteRenderer::AddSlices(Mesh& mesh) const {
    const Rect outer = LocalBounds();
    const float border = Border / PixelsPerUnit;
    // Limited to half of each side, or the inner edges would cross. A border of 0.5 on a sprite
    // 0.6 wide shrinks to 0.3, while its share of the texture stays whole.
    const Rect inner = outer.Grown(-std::min({border, outer.Width() / 2, outer.Height() / 2}));
    const Vec2 share{border / NativeSize().X, border / NativeSize().Y};
    const std::array x{outer.Min.X, inner.Min.X, inner.Max.X, outer.Max.X};
    const std::array y{outer.Min.Y, inner.Min.Y, inner.Max.Y, outer.Max.Y};
    const std::array u{0.f, share.X, 1 - share.X, 1.f};
    const std::array v{1.f, 1 - share.Y, share.Y, 0.f};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // The middle is mapped to a single point, or its stretch would decide how large the picture is rasterised.
            const Rect uv = row == 1 && column == 1 ? Rect::Around({0.5f, 0.5f}, {})
                                                    : Rect{{u[column], v[row + 1]}, {u[column + 1], v[row]}};
            mesh.AddRect({{x[column], y[row]}, {x[column + 1], y[row + 1]}}, uv);
        }
    }
}

} // namespace pw

#include "moc_SpriteRenderer.cpp"
