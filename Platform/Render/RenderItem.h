#pragma once

#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Ui/RectItem.h"

namespace pw {

/// A screen item that shows the renderers on it and on the world objects below it: a bird in a menu, confetti.
/// They lie in the item's own space, from its pivot, `zoom` screen units to one of theirs, and may reach beyond it.
class RenderItem : public RectItem, public RenderStage {
    Q_OBJECT
    Q_PROPERTY(float zoom MEMBER Zoom)
    Q_PROPERTY(pw::Camera* camera MEMBER Viewer)

public:
    explicit RenderItem(std::string_view name = {});

    Vec2 ScreenToStage(Vec2 screenPoint) const override;

    float Zoom = 1;
    /// A camera on a child of the item, with `main: false`. With one, the item shows what that sees and no more.
    Ref<Camera> Viewer;

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    /// To the item's rectangle, from its bottom left.
    Affine StageToRect() const;

    DrawList _list;
};

} // namespace pw
