#include "Platform/Render/RenderItem.h"

#include "Platform/Core/Application.h"
#include "Platform/Render/Drawing/DrawListNode.h"
#include "Platform/Render/Drawing/PreparedPart.h"
#include "Platform/Ui/Screen.h"

namespace pw {

PW_QML_TYPE(RenderItem)

namespace {

/// Whether any of the item reaches the screen. A page that has faded out stays active, and its birds keep moving.
bool IsSeen(const QQuickItem& item) {
    for (const QQuickItem* at = &item; at; at = at->parentItem()) {
        if (!at->isVisible() || at->opacity() <= 0)
            return false;
    }
    return true;
}

} // namespace

RenderItem::RenderItem(std::string_view name) : RectItem(name) {
    setFlag(ItemHasContents);
    Application::FrameEnded.Subscribe(this, [this] {
        // Drawing it unseen would still fill the textures of its renderers.
        if (!IsActiveInHierarchy() || !IsSeen(*this))
            return;
        if (Viewer)
            setClip(true);
        update();
    });
}

Affine RenderItem::StageToRect() const {
    if (!Viewer)
        return Affine::From(Size() * Pivot(), 0, Vec2::All(Zoom));
    const SceneObject& eye = Viewer->Object();
    return Viewer->ToView(eye.LocalPosition(), eye.LocalRotation(), Size());
}

Vec2 RenderItem::ScreenToStage(Vec2 screenPoint) const {
    return StageToRect().Inverse().Point(InverseTransformPoint(screenPoint) + Size() * Pivot());
}

QSGNode* RenderItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    if (!IsAlive() || !DrawListNode::IsSupported(*window())) {
        delete node;
        return nullptr;
    }
    if (node && !IsSeen(*this))
        return node;
    const Affine stageToRect = StageToRect();
    const Affine stageToScreen = LocalToWorld() * Affine{.Origin = -Size() * Pivot()} * stageToRect;
    // An item that is still growing into view is drawn from the pictures that it will need at full size.
    const float magnification = std::max(stageToScreen.YAxis.Length(), stageToRect.YAxis.Length());
    _list.Begin(Transformed({{}, Screen::Size()}, stageToScreen.Inverse()), magnification * Screen::Scale());
    Renderer::DrawAll(_list, this);
    KeepPreparedPart(_list, *this);

    auto* drawing = node ? static_cast<DrawListNode*>(node) : new DrawListNode;
    drawing->Place(stageToRect, Height());
    drawing->Show(_list, *window());
    return drawing;
}

} // namespace pw

#include "moc_RenderItem.cpp"
