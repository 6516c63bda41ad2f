#pragma once

#include "Platform/Render/Cameras/Camera.h"

namespace pw {

/// A hole that nobody plays, with all its looks, behind the menus. The camera drifts from side to side, by whole
/// pixels of the screen, and the world view keeps what stands still in pictures.
class MenuScenery : public Component {
    Q_OBJECT
    /// An asset key.
    Q_PROPERTY(QString hole MEMBER _hole REQUIRED)
    Q_PROPERTY(pw::Camera* camera MEMBER _camera REQUIRED)

public:
    ~MenuScenery() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Not on creation: the hole of the scene before must have gone.
    void OnStarted() override;

private:
    String _hole;
    Ref<Camera> _camera;
};

} // namespace pw
