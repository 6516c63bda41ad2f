#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Render/Drawing/RenderTexture.h"

#include <QQuickItem>

namespace pw {

/// Shows the world through the main camera, behind every canvas.
class WorldView : public QQuickItem, public Mortal {
public:
    /// Puts the view on the screen unless it is there already. A main camera does this.
    static void Open();

    /// Has the next few frames draw what is out of view as well. Their shaders and pictures are then made behind the
    /// loading screen, rather than in mid-flight.
    static void WarmUp();

    /// 0 is sharp, and costs nothing; at 1 only broad shapes and colours remain.
    static float BlurRadius();
    static void SetBlurRadius(float radius);

private:
    WorldView();

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void DrawBlurred(const Rect& area);

    DrawList _list;
    /// The world at half size, then each step of the blur.
    std::vector<std::shared_ptr<RenderTexture>> _blurSteps;
    bool _isShowing = false;
};

} // namespace pw
