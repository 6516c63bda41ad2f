#include "Scripts/Gameplay/Presentation/Scenery/Scenery.h"

#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Scene/WorldObject.h"
#include "Platform/Ui/Screen.h"
#include "Platform/Ui/SpriteCache.h"
#include "Scripts/Gameplay/Presentation/Scenery/SpriteParallaxEffect.h"

namespace pw {

namespace {

/// The view is this many pixels of a scenery picture high, whatever the zoom.
constexpr float ViewPixels = 1000;
constexpr float PixelsPerUnit = ViewPixels / (2 * SpriteParallaxEffect::ReferenceOrthoSize);

/// Filling pixels is the cost of scenery. So it is drawn in this many columns, each cut to what can be seen of it.
constexpr int Columns = 32;

template <class Visit>
void ForEachColumn(const Rect& view, Visit visit) {
    const auto edge = [&](int column) { return Lerp(view.Min.X, view.Max.X, float(column) / Columns); };
    for (int column = 0; column < Columns; ++column)
        visit(edge(column), edge(column + 1));
}

/// A picture repeated across the whole view. If its last row is solid, that carries on downwards.
class Band final : public Renderer {
public:
    /// `top` is that of the picture above the object, and `middle` how far across the picture the object is. A band
    /// that `drifts` is drawn filtered, at the size of its picture; the others pixel for pixel.
    Band(const std::string& picture, float top, float middle, std::shared_ptr<const Skyline> skyline, Band* inFront,
         bool drifts)
        : _key(picture),
          _nativeSize(SpriteCache::NativeSize(picture)),
          _top(top),
          _middle(middle),
          _skyline(std::move(skyline)),
          _inFront(inFront) {
        Look.SetMainTexture(Texture::Load(picture), TextureWrap::RepeatAcross);
        SortingLayer = Layer::Scenery;
        SortingOrder = inFront ? inFront->SortingOrder - 2 : 0;
        IsStill = !drifts;
        // Drawn ahead from now, while the rest of the scene is made, so that the first frame need not stop to: the
        // small copy first, as that frame needs it before anything.
        const Vec2 surveyed = _nativeSize / 8;
        _survey = SpriteCache::DrawAhead(_key, {CeilToInt(surveyed.X), CeilToInt(surveyed.Y)});
        if (!drifts)
            _snapped = RasterizedFor(ScreenPixels());
    }

    /// Works out where this band and those in front of it lie in this frame.
    void Place(const DrawList& list) {
        const Affine place = LocalToStage();
        const Vec2 size = _nativeSize * (place.YAxis.Y / PixelsPerUnit);
        const auto& parallax = Require<SpriteParallaxEffect>();
        const Vec2 topLeft = place.Point({0, _top}) - Vec2((_middle + parallax.AutoScrollOffset().X) * size.X, 0);
        _picture = {topLeft - Vec2(0, size.Y), topLeft + Vec2(size.X, 0)};
        // A slow drift would show as steps.
        if (parallax.AutoScrollSpeed == Vec2())
            SnapToPixels(list);
        if (_inFront)
            _inFront->Place(list);
    }

    /// What shows behind this band and all in front of it.
    Skyline::Gap GapBehind(float left, float right) const {
        Skyline::Gap gap = GapInFront(left, right);
        gap.Floor = std::max(gap.Floor, HeightAt(InkBetween(left, right).SolidFrom));
        return gap;
    }

    void Draw(DrawList& list) override {
        const Rect view = list.Area();
        const auto uvOf = [&](float x, float y) {
            return Vec2((x - _picture.Min.X) / _picture.Width(), (_picture.Max.Y - y) / _picture.Height());
        };
        Mesh& mesh = ScratchMesh();
        ForEachColumn(view, [&](float left, float right) {
            const Skyline::Gap gap = GapInFront(left, right);
            const Ink ink = InkBetween(left, right);
            const float top = std::min({gap.Roof, view.Max.Y, HeightAt(ink.From)});
            const float bottom = std::max({gap.Floor, view.Min.Y, HeightAt(ink.To)});
            if (top > bottom)
                mesh.AddRect({{left, bottom}, {right, top}}, {uvOf(left, top), uvOf(right, bottom)});
        });
        list.Add(Look, mesh, {}, Tint);
    }

private:
    /// Where a slice of the picture is painted, and from where on it has no holes; as shares of its height.
    struct Ink {
        float From = INFINITY;
        float To = -INFINITY;
        float SolidFrom = INFINITY;
    };

    /// A band keeps its size on the screen, so it can be shown pixel for pixel: sharper, and needing no filter.
    void SnapToPixels(const DrawList& list) {
        const Vec2 pixels = ScreenPixels();
        if (!_snapped || _snapped->Size() != pixels)
            _snapped = RasterizedFor(pixels);
        if (Look.MainTexture() != _snapped)
            Look.SetTexture("_MainTex", {.Source = _snapped, .Wrap = TextureWrap::RepeatAcross, .IsFiltered = false});
        const Vec2 offset = (_picture.Min - list.Area().Min) * list.PixelsPerUnit();
        const Vec2 corner = list.Area().Min + Vec2(std::round(offset.X), std::round(offset.Y)) / list.PixelsPerUnit();
        _picture = {corner, corner + pixels / list.PixelsPerUnit()};
    }

    /// The size of the picture on the screen, in whole pixels.
    Vec2 ScreenPixels() const {
        const Vec2 size = _nativeSize * (Screen::PixelSize().Y / ViewPixels);
        return {std::round(size.X), std::round(size.Y)};
    }

    std::shared_ptr<Texture> RasterizedFor(Vec2 pixels) const {
        return Texture::Rasterize(_key, RoundToInt(pixels.X), RoundToInt(pixels.Y));
    }

    /// Where each column of a small copy of the picture is painted.
    const std::vector<Ink>& Slices() const {
        if (_survey)
            _slices = Survey(std::exchange(_survey, nullptr)->Take());
        return _slices;
    }

    static std::vector<Ink> Survey(const QImage& image) {
        const auto share = [&](int row) { return float(row) / float(image.height()); };
        std::vector<Ink> slices(image.width());
        for (int x = 0; x < image.width(); ++x) {
            Ink& ink = slices[x];
            bool isSolid = true;
            for (int y = image.height() - 1; y >= 0; --y) {
                const int alpha = qAlpha(image.pixel(x, y));
                isSolid = isSolid && alpha == 255;
                if (alpha > 0)
                    ink = {share(std::max(y - 1, 0)), isSolid ? INFINITY : std::max(ink.To, share(y + 2)),
                           isSolid ? share(y + 1) : ink.SolidFrom};
            }
        }
        return slices;
    }

    float HeightAt(float share) const { return _picture.Max.Y - _picture.Height() * share; }

    Ink InkBetween(float left, float right) const {
        const std::vector<Ink>& slices = Slices();
        const auto count = int(slices.size());
        const auto sliceAt = [&](float x) {
            return FloorToInt((x - _picture.Min.X) / _picture.Width() * float(count));
        };
        Ink all{.SolidFrom = 0};
        for (int i = sliceAt(left) - 1; i <= sliceAt(right) + 1; ++i) {
            const Ink& ink = slices[(i % count + count) % count];
            all = {std::min(all.From, ink.From), std::max(all.To, ink.To), std::max(all.SolidFrom, ink.SolidFrom)};
        }
        return all;
    }

    Skyline::Gap GapInFront(float left, float right) const {
        return _inFront ? _inFront->GapBehind(left, right) : _skyline->Between(left, right);
    }

    std::string _key;
    Vec2 _nativeSize;
    float _top;
    float _middle;
    std::shared_ptr<const Skyline> _skyline;
    Ref<Band> _inFront;
    mutable std::shared_ptr<SpriteCache::PictureAhead> _survey;
    mutable std::vector<Ink> _slices;
    std::shared_ptr<Texture> _snapped;
    /// Where one copy of the picture lies in the world.
    Rect _picture;
};

class Sky final : public Renderer {
public:
    Sky(const WorldTheme& theme, Band& inFront)
        : Renderer("Render/Flat"), _top(theme.SkyTop), _bottom(theme.SkyBottom), _inFront(&inFront) {
        SortingLayer = Layer::Sky;
        Look.IsOpaque = true;
    }

    void Draw(DrawList& list) override {
        // The gradient spans this much of the view, from the top.
        constexpr float Share = 0.62f;
        // The sky is drawn first, and needs to know where the bands will be.
        _inFront->Place(list);
        const Rect view = list.Area();
        const auto corner = [&](float x, float y) {
            return Vertex{{x, y}, {}, Lerp(_top, _bottom, (view.Max.Y - y) / (view.Height() * Share))};
        };
        Mesh& mesh = ScratchMesh();
        const auto fill = [&](float left, float right, float bottom, float top) {
            if (top > bottom)
                mesh.AddQuad(corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top));
        };
        const float horizon = view.Max.Y - view.Height() * Share;
        ForEachColumn(view, [&](float left, float right) {
            const auto [floor, roof] = _inFront->GapBehind(left, right);
            fill(left, right, std::max(floor, horizon), std::min(roof, view.Max.Y));
            fill(left, right, std::max(floor, view.Min.Y), std::min(roof, horizon));
        });
        list.Add(Look, mesh);
    }

private:
    Color _top;
    Color _bottom;
    Ref<Band> _inFront;
};

struct BandLayout {
    const char* Picture;
    float Parallax;
    /// Above the middle of the resting view, which is 80 high.
    float Top;
    bool Drifts = false;
};

/// From front to back.
constexpr std::array<BandLayout, 4> Bands{{
    {"Near", 0.78f, 5},
    {"Middle", 0.87f, 14},
    {"Far", 0.93f, 28},
    {"Clouds", 0.96f, 41, true},
}};

/// Lays an object out so that it is in the middle of the view when the camera is at `restingView`.
SpriteParallaxEffect& FollowCamera(SceneObject& object, float parallax, Vec2 restingView) {
    object.SetLocalPosition({restingView.X, Lerp(restingView.Y, SpriteParallaxEffect::ReferenceOrthoSize, parallax)});
    auto& effect = object.AddComponent<SpriteParallaxEffect>();
    effect.ParallaxEffect = parallax;
    effect.ScaleWithZoom = true;
    return effect;
}

void AddSun(SceneObject& parent, const WorldTheme& theme, Vec2 restingView, const Band& clouds) {
    auto& sun = WorldObject::Create("Sun", &parent).AddComponent<SpriteRenderer>();
    sun.SetTexture(theme.Picture("Sun"));
    sun.SortingLayer = Renderer::Layer::Scenery;
    sun.SortingOrder = clouds.SortingOrder + (theme.IsNight ? 1 : -1);
    sun.PixelsPerUnit = PixelsPerUnit;
    sun.Pivot = {-0.45f, -0.35f};
    FollowCamera(sun.Object(), 1, restingView);
}

} // namespace

void AddScenery(SceneObject& parent, const WorldTheme& theme, Vec2 restingView, int outlook, Skyline skyline) {
    const auto terrain = std::make_shared<const Skyline>(std::move(skyline));
    Band* inFront = nullptr;
    for (const BandLayout& layout : Bands) {
        SceneObject& object = WorldObject::Create(layout.Picture, &parent);
        const float middle = Repeat(0.5f + float(outlook) * 0.0617f * layout.Top, 1);
        const float drift = layout.Drifts ? theme.Wind : 0;
        inFront =
            &object.AddComponent<Band>(theme.Picture(layout.Picture), layout.Top, middle, terrain, inFront, drift != 0);
        FollowCamera(object, layout.Parallax, restingView).AutoScrollSpeed = {drift, 0};
    }
    WorldObject::Create("Sky", &parent).AddComponent<Sky>(theme, *inFront);
    AddSun(parent, theme, restingView, *inFront);

    if (theme.Weather.IsSet())
        FollowCamera(Instantiate(theme.Weather, &parent), 1, restingView);
}

} // namespace pw
