#include "Platform/Render/WorldView.h"

#include "Platform/Core/Application.h"
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Render/Drawing/DrawListNode.h"
#include "Platform/Render/Drawing/PreparedPart.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Ui/LayerItem.h"
#include "Platform/Ui/Screen.h"

namespace pw {

namespace {

/// The heights of the pictures that the blur passes through. Fixed, so that it looks alike on every screen.
constexpr std::array BlurHeights{360, 180, 90, 180};
/// Below this radius the blurred picture fades in over the sharp one.
constexpr float FullBlurFrom = 0.2f;
/// A picture of still parts is shown in columns this many pixels wide, from the left of the screen: the software
/// rasteriser fills the screen in square tiles of this side, and a tile that one column crosses from side to side
/// costs less than one shared by the edges of two or three narrower ones.
constexpr int PictureColumnPixels = 64;
/// A picture of still parts reaches this many pixels beyond the screen on the left and on the right, so that a camera
/// that drifts by whole pixels shows more of a kept picture, rather than having it drawn again.
constexpr float PictureMarginPixels = 64;

QPointer<WorldView> s_view;
float s_blurRadius = 0;
int64_t s_warmUpUntilFrame = 0;
bool s_keepsStillParts = false;

void AddBlurStep(DrawList& list, const std::shared_ptr<RenderTexture>& source, float alpha) {
    Material blur("Render/Blur");
    blur.SetMainTexture(source);
    blur.IsOpaque = alpha >= 1;
    Mesh quad;
    quad.AddRect(list.Area());
    for (Vertex& vertex : quad.Vertices)
        vertex.Extra = Vec2(1 / source->Size().X, 1 / source->Size().Y) * s_blurRadius;
    list.Add(blur, quad, {}, {1, 1, 1, alpha});
}

/// Quads on the screen's pixels, `screen` in size, that show the picture of `drawing`, `pixels` in size, in columns,
/// each only as high as what is drawn in it: pixels are what costs, and most of a picture is empty. The picture starts
/// a whole number of pixels to the left of `view`, and each of its pixels falls on one of the screen's, so that taking
/// the nearest is exact, and far cheaper in software than blending four.
void AddInkedColumns(const DrawList& drawing, const Rect& view, Vec2 screen, Vec2 pixels, Mesh& quads) {
    const float pixelsPerUnit = drawing.PixelsPerUnit();
    const float offset = std::round((view.Min.X - drawing.Area().Min.X) * pixelsPerUnit);
    const auto columnPixels = float(PictureColumnPixels);
    const int columns = std::max(CeilToInt(screen.X / columnPixels), 1);
    const auto columnOf = [&](float x) {
        return std::clamp(FloorToInt((x - view.Min.X) * pixelsPerUnit / columnPixels), 0, columns - 1);
    };
    std::vector<std::pair<float, float>> inked(size_t(columns), {INFINITY, -INFINITY});
    for (const DrawList::Batch& batch : drawing.Batches()) {
        const auto vertices = drawing.VerticesOf(batch);
        const auto indices = drawing.IndicesOf(batch);
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec2 a = vertices[indices[i]].Position, b = vertices[indices[i + 1]].Position,
                       c = vertices[indices[i + 2]].Position;
            const float left = std::min({a.X, b.X, c.X}), right = std::max({a.X, b.X, c.X});
            if (right < view.Min.X || left > view.Max.X)
                continue;
            const float bottom = std::min({a.Y, b.Y, c.Y}), top = std::max({a.Y, b.Y, c.Y});
            const int last = columnOf(right);
            for (int column = columnOf(left); column <= last; ++column)
                inked[column] = {std::min(inked[column].first, bottom), std::max(inked[column].second, top)};
        }
    }
    const auto onPixels = [&](float y, float (*round)(float)) {
        return std::clamp(round((y - view.Min.Y) * pixelsPerUnit), 0.f, screen.Y);
    };
    for (int column = 0; column < columns; ++column) {
        const float left = std::min(float(column) * columnPixels, screen.X);
        const float right = std::min(left + columnPixels, screen.X);
        const float low = onPixels(inked[column].first, std::floor);
        const float high = onPixels(inked[column].second, std::ceil);
        if (left < right && low < high)
            quads.AddRect(
                {view.Min + Vec2(left, low) / pixelsPerUnit, view.Min + Vec2(right, high) / pixelsPerUnit},
                {{(left + offset) / pixels.X, 1 - high / pixels.Y}, {(right + offset) / pixels.X, 1 - low / pixels.Y}});
    }
}

/// Whether a picture of `area` serves for `view` at `pixelsPerUnit`: as high, as wide or wider, and to the left of it
/// by a whole number of pixels.
bool Holds(const Rect& area, const Rect& view, float pixelsPerUnit) {
    constexpr float Tolerance = 0.01f;
    const float shift = (view.Min.X - area.Min.X) * pixelsPerUnit;
    const auto near = [&](float a, float b) { return std::abs(a - b) * pixelsPerUnit < Tolerance; };
    return near(view.Min.Y, area.Min.Y) && near(view.Max.Y, area.Max.Y) && shift > -Tolerance &&
           (area.Max.X - view.Max.X) * pixelsPerUnit > -Tolerance && std::abs(shift - std::round(shift)) < Tolerance;
}

} // namespace

WorldView::WorldView() : QQuickItem(Screen::Backdrop()) {
    setFlag(ItemHasContents);
    Application::FrameEnded.Subscribe(this, [this] {
        if (_isShowing || Camera::Main())
            update();
    });
    Application::ShuttingDown.Subscribe(this, [] {
        s_blurRadius = 0;
        s_warmUpUntilFrame = 0;
        s_keepsStillParts = false;
    });
}

void WorldView::Open() {
    if (!s_view)
        s_view = new WorldView;
}

void WorldView::WarmUp() {
    // New objects start in the frame after they are made.
    s_warmUpUntilFrame = Time::FrameCount() + 3;
}

void WorldView::KeepStillParts(bool isKept) {
    s_keepsStillParts = isKept;
    if (s_view)
        s_view->update();
}

float WorldView::BlurRadius() {
    return s_blurRadius;
}

void WorldView::SetBlurRadius(float radius) {
    s_blurRadius = std::max(radius, 0.f);
}

QSGNode* WorldView::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // A held world is first drawn when it is prepared, a part a frame.
    if (!parentItem()->isVisible())
        return node;
    const Camera* camera = Camera::Main();
    _isShowing = camera && DrawListNode::IsSupported(*window());
    if (!_isShowing || s_blurRadius == 0)
        _blurSteps.clear();
    // While warming up the lists keep what is out of view, which a picture of the screen cannot hold.
    _keepsStillParts =
        _isShowing && s_keepsStillParts && Time::FrameCount() >= s_warmUpUntilFrame && camera->Object().Rotation() == 0;
    // Kept while they are not shown, as long as the camera is the same: the menus' world goes with its camera.
    if (camera != _picturesCamera || !_isShowing)
        _stillPictures.clear();
    _picturesCamera = camera;
    if (!_isShowing) {
        delete node;
        return nullptr;
    }

    const float pixelsPerUnit = Screen::PixelSize().Y / (2 * camera->OrthographicSize);
    _list.Begin(camera->VisibleArea(), pixelsPerUnit);
    if (Time::FrameCount() < s_warmUpUntilFrame)
        _list.KeepEverything();
    if (s_blurRadius < FullBlurFrom)
        DrawWorld(_list);
    if (s_blurRadius > 0)
        DrawBlurred(_list.Area());

    KeepPreparedPart(_list, *this);
    auto* drawing = node ? static_cast<DrawListNode*>(node) : new DrawListNode;
    drawing->Place(camera->WorldToScreen(), Screen::Size().Y);
    drawing->Show(_list, *window());
    return drawing;
}

void WorldView::DrawWorld(DrawList& list) {
    if (!_keepsStillParts)
        return Renderer::DrawAll(list);
    const std::vector<Renderer*> order = Renderer::WorldInOrder();
    size_t pictures = 0;
    for (size_t first = 0; first < order.size();) {
        if (!order[first]->IsStill) {
            order[first++]->Draw(list);
            continue;
        }
        size_t last = first;
        while (last < order.size() && order[last]->IsStill)
            ++last;
        DrawStillParts(list, std::span(order).subspan(first, last - first), pictures++);
        first = last;
    }
    _stillPictures.resize(pictures);
}

void WorldView::DrawStillParts(DrawList& list, std::span<Renderer* const> still, size_t picture) {
    if (picture == _stillPictures.size())
        _stillPictures.push_back(std::make_shared<RenderTexture>());
    RenderTexture& drawn = *_stillPictures[picture];
    const Rect& view = list.Area();
    const float pixelsPerUnit = list.PixelsPerUnit();
    const Vec2 screen = Screen::PixelSize();
    const Vec2 pixels = screen + Vec2(2 * PictureMarginPixels, 0);
    // Parts that draw what they see, such as bands cut into columns across it, draw the same for the same area: so the
    // area stays where it was for as long as it holds the screen.
    const Rect& kept = drawn.Drawing().Area();
    const Vec2 margin(PictureMarginPixels / pixelsPerUnit, 0);
    const bool holds = drawn.Size() == pixels && Holds(kept, view, pixelsPerUnit);
    _still.Begin(holds ? kept : Rect{view.Min - margin, view.Max + margin}, pixelsPerUnit);
    for (Renderer* renderer : still)
        renderer->Draw(_still);
    if (drawn.Drawing() != _still || drawn.Size() != pixels)
        drawn.Draw(_still, RoundToInt(pixels.X), RoundToInt(pixels.Y));

    _stillQuads.Clear();
    AddInkedColumns(_still, view, screen, pixels, _stillQuads);
    Material look;
    look.SetTexture("_MainTex", {.Source = _stillPictures[picture], .IsFiltered = false});
    list.Add(look, _stillQuads);
}

void WorldView::DrawBlurred(const Rect& area) {
    for (size_t step = 0; step < BlurHeights.size(); ++step) {
        if (step == _blurSteps.size())
            _blurSteps.push_back(std::make_shared<RenderTexture>());
        const int height = BlurHeights[step];
        DrawList& list = _blurSteps[step]->Begin(area, RoundToInt(float(height) * Camera::Aspect()), height);
        if (step > 0) {
            AddBlurStep(list, _blurSteps[step - 1], 1);
            continue;
        }
        // At the screen's own resolution, so that no picture has to be rasterised again.
        list.Begin(area, _list.PixelsPerUnit());
        DrawWorld(list);
    }
    AddBlurStep(_list, _blurSteps.back(), std::min(s_blurRadius / FullBlurFrom, 1.f));
}

} // namespace pw
