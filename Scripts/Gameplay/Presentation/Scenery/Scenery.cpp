#include "Scripts/Gameplay/Presentation/Scenery/Scenery.h"

#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Scene/WorldObject.h"
#include "Scripts/Gameplay/Presentation/Scenery/SpriteParallaxEffect.h"

namespace pw {

namespace {

/// The view is 1000 pixels of a scenery picture high, whatever the zoom.
constexpr float PixelsPerUnit = 1000 / (2 * SpriteParallaxEffect::ReferenceOrthoSize);

/// A picture repeated across the whole view. Filling the screen is the cost of scenery, so a band leaves out what
/// the one in front hides, and does not blend where it is solid.
class Band final : public Renderer {
public:
    /// World heights: below this the band hides all behind it. Its last row of pixels carries on downwards.
    float SolidBelow() const { return LocalToStage().Point({0, Top - SolidFrom.value_or(0) / PixelsPerUnit}).Y; }

    void Draw(DrawList& list) override {
        const Affine place = LocalToStage();
        const float top = place.Point({0, Top}).Y;
        const Vec2 size = Look.MainTexture()->Size() * (place.YAxis.Y / PixelsPerUnit);
        const Rect view = list.Area();
        const float floor = InFront ? std::max(InFront->SolidBelow(), view.Min.Y) : view.Min.Y;

        const auto add = [&](float from, float to, bool isOpaque) {
            if (to <= from)
                return;
            const Rect uv{{(view.Min.X - place.Origin.X) / size.X + Middle, (top - to) / size.Y},
                          {(view.Max.X - place.Origin.X) / size.X + Middle, (top - from) / size.Y}};
            Mesh& mesh = ScratchMesh();
            mesh.AddRect({{view.Min.X, from}, {view.Max.X, to}}, uv);
            Look.IsOpaque = isOpaque;
            list.Add(Look, mesh, {}, Tint);
        };
        add(std::max(floor, SolidFrom ? SolidBelow() : top - size.Y), top, false);
        if (SolidFrom)
            add(floor, SolidBelow(), true);
    }

    /// Of the picture, above its object.
    float Top = 0;
    /// How far across the picture its object is.
    float Middle = 0.5f;
    /// The row of pixels from which the picture has no gaps.
    std::optional<float> SolidFrom;
    Ref<Band> InFront;
};

class Sky final : public Renderer {
public:
    Sky(Color top, Color bottom, Band& horizon)
        : Renderer("Render/Flat"), _top(top), _bottom(bottom), _horizon(&horizon) {
        SortingLayer = Layer::Sky;
        Look.IsOpaque = true;
    }

    void Draw(DrawList& list) override {
        const Rect view = list.Area();
        const float horizon = std::min(_horizon->SolidBelow(), view.Max.Y);
        Mesh& mesh = ScratchMesh();
        mesh.AddQuad({{view.Min.X, horizon}, {}, _bottom}, {{view.Max.X, horizon}, {}, _bottom}, {view.Max, {}, _top},
                     {{view.Min.X, view.Max.Y}, {}, _top});
        list.Add(Look, mesh);
    }

private:
    Color _top;
    Color _bottom;
    Ref<Band> _horizon;
};

struct BandLayout {
    const char* Picture;
    float Parallax;
    /// Above the middle of the resting view, which is 80 high.
    float Top;
    std::optional<float> SolidFrom;
};

/// From front to back.
constexpr std::array<BandLayout, 4> Bands{{
    {"Near", 0.78f, 6, 404},
    {"Middle", 0.87f, 15, 394},
    {"Far", 0.93f, 29, 464},
    {"Clouds", 0.96f, 41, std::nullopt},
}};

/// Lays an object out so that it is in the middle of the view when the camera is at `restingView`.
SpriteParallaxEffect& FollowCamera(SceneObject& object, float parallax, Vec2 restingView) {
    object.SetLocalPosition({restingView.X, Lerp(restingView.Y, SpriteParallaxEffect::ReferenceOrthoSize, parallax)});
    auto& effect = object.AddComponent<SpriteParallaxEffect>();
    effect.ParallaxEffect = parallax;
    effect.ScaleWithZoom = true;
    return effect;
}

void AddSun(SceneObject& parent, const WorldTheme& theme, Vec2 restingView) {
    auto& sun = WorldObject::Create("Sun", &parent).AddComponent<SpriteRenderer>();
    sun.SetTexture(theme.Picture("Sun"));
    sun.SortingLayer = Renderer::Layer::Sky;
    sun.SortingOrder = 1;
    sun.PixelsPerUnit = PixelsPerUnit;
    sun.Pivot = {-0.45f, -0.35f};
    FollowCamera(sun.Object(), 1, restingView);
}

} // namespace

void AddScenery(SceneObject& parent, const WorldTheme& theme, Vec2 restingView, int outlook) {
    Band* inFront = nullptr;
    for (const BandLayout& layout : Bands) {
        auto& band = WorldObject::Create(layout.Picture, &parent).AddComponent<Band>();
        band.Look.SetMainTexture(Texture::Load(theme.Picture(layout.Picture)), TextureWrap::RepeatAcross);
        band.SortingLayer = Renderer::Layer::Scenery;
        band.SortingOrder = inFront ? inFront->SortingOrder - 1 : 0;
        band.Top = layout.Top;
        band.Middle = Repeat(0.5f + float(outlook) * 0.0617f * layout.Top, 1);
        band.SolidFrom = layout.SolidFrom;
        band.InFront = inFront;
        SpriteParallaxEffect& parallax = FollowCamera(band.Object(), layout.Parallax, restingView);
        if (layout.SolidFrom) {
            inFront = &band;
        } else {
            band.SetShader("Render/Scrolling");
            parallax.AutoScrollSpeed = {theme.Wind, 0};
        }
    }
    WorldObject::Create("Sky", &parent).AddComponent<Sky>(theme.SkyTop, theme.SkyBottom, *inFront);
    AddSun(parent, theme, restingView);

    if (theme.Weather.IsSet())
        FollowCamera(Instantiate(theme.Weather, &parent), 1, restingView);
}

} // namespace pw
