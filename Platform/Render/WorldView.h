#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Render/Drawing/RenderTexture.h"

#include <QPointer>
#include <QQuickItem>

#include <span>

namespace pw {

class Camera;
class Renderer;

/// Shows the world through the main camera, behind every canvas.
class WorldView : public QQuickItem, public Mortal {
public:
    /// Puts the view on the screen unless it is there already. A main camera does this.
    static void Open();

    /// Has the next few frames draw what is out of view as well. Their shaders and pictures are then made behind the
    /// loading screen, rather than in mid-flight.
    static void WarmUp();

    /// While kept, each run of still renderers one after another in the drawing order (see `Renderer::IsStill`) is
    /// drawn into a picture of the window's own pixels, a little wider than the window, which is drawn again only when
    /// what they draw changes; each frame shows the picture in their place among the renderers that move. For a world
    /// whose camera rests, or drifts by whole pixels, which then shows more of the same picture: one that follows a
    /// flying bird would draw its pictures anew every frame, which costs more than drawing directly.
    static void KeepStillParts(bool isKept);

    /// 0 is sharp, and costs nothing; at 1 only broad shapes and colours remain.
    static float BlurRadius();
    static void SetBlurRadius(float radius);

private:
    WorldView();

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    /// Everything in the world, with the still parts from their pictures if they are kept.
    void DrawWorld(DrawList& list);
    /// Shows `still`, a run of still renderers, from its own picture.
    void DrawStillParts(DrawList& list, std::span<Renderer* const> still, size_t picture);
    void DrawBlurred(const Rect& area);

    DrawList _list;
    bool _keepsStillParts = false;
    /// What the still parts draw this frame, to compare with what their picture holds.
    DrawList _still;
    /// One for each run of still renderers, from back to front.
    std::vector<std::shared_ptr<RenderTexture>> _stillPictures;
    Mesh _stillQuads;
    QPointer<const Camera> _picturesCamera;
    /// The world at half size, then each step of the blur.
    std::vector<std::shared_ptr<RenderTexture>> _blurSteps;
    bool _isShowing = false;
};

} // namespace pw
