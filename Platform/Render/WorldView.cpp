#include "Platform/Render/WorldView.h"

#include "Platform/Core/Application.h"
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Render/Drawing/DrawListNode.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Ui/Screen.h"

namespace pw {

namespace {

/// The heights of the pictures that the blur passes through. Fixed, so that it looks alike on every screen.
constexpr std::array BlurHeights{360, 180, 90, 180};
/// Below this radius the blurred picture fades in over the sharp one.
constexpr float FullBlurFrom = 0.2f;

QPointer<WorldView> s_view;
float s_blurRadius = 0;
int64_t s_warmUpUntilFrame = 0;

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

float WorldView::BlurRadius() {
    return s_blurRadius;
}

void WorldView::SetBlurRadius(float radius) {
    s_blurRadius = std::max(radius, 0.f);
}

QSGNode* WorldView::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const Camera* camera = Camera::Main();
    _isShowing = camera && DrawListNode::IsSupported(*window());
    if (!_isShowing || s_blurRadius == 0)
        _blurSteps.clear();
    if (!_isShowing) {
        delete node;
        return nullptr;
    }

    _list.Begin(camera->VisibleArea(), Screen::PixelSize().Y / (2 * camera->OrthographicSize));
    if (Time::FrameCount() < s_warmUpUntilFrame)
        _list.KeepEverything();
    if (s_blurRadius < FullBlurFrom)
        Renderer::DrawAll(_list);
    if (s_blurRadius > 0)
        DrawBlurred(_list.Area());

    auto* drawing = node ? static_cast<DrawListNode*>(node) : new DrawListNode;
    drawing->Place(camera->WorldToScreen(), Screen::Size().Y);
    drawing->Show(_list, *window());
    return drawing;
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
        Renderer::DrawAll(list);
    }
    AddBlurStep(_list, _blurSteps.back(), std::min(s_blurRadius / FullBlurFrom, 1.f));
}

} // namespace pw
