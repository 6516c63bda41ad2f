#pragma once

#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Render/Renderer.h"

namespace pw {

/// Moves its object with the camera to suggest depth, and scrolls the texture of the renderer beside it.
class SpriteParallaxEffect : public Component {
    Q_OBJECT
    Q_PROPERTY(QPointF autoScrollSpeed MEMBER AutoScrollSpeed)
    Q_PROPERTY(float parallaxEffect MEMBER ParallaxEffect)
    Q_PROPERTY(bool scaleWithZoom MEMBER ScaleWithZoom)

public:
    /// The zoom at which the object has its own size. It is also the height of the camera that leaves it in place.
    static constexpr float ReferenceOrthoSize = 40;

    /// In textures. A shader that has "_Offset" is given it.
    Vec2 AutoScrollOffset() const { return _currentAutoScrollOffset; }

    /// The texture moves 2.5 of its pixels a second for each unit.
    Vec2 AutoScrollSpeed;
    /// 0 leaves the object fixed in the world, 1 locks it to the camera.
    float ParallaxEffect = 1;
    bool ScaleWithZoom = false;

protected:
    void OnCreated() override;

private:
    void OnFrameEnded();
    void UpdateAutoScroll();
    void UpdateParallax();

    Ref<Camera> _camera;
    Ref<Renderer> _spriteRenderer;
    Vec2 _currentAutoScrollOffset;
    Vec2 _referencePosition;
};

} // namespace pw
