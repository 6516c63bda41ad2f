#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Copy this to start a component, and keep the hooks that you need.
class TemplateComponent : public Component {
    Q_OBJECT

protected:
    void OnCreated() override {}
    void OnDestroyed() override {}
    void OnEnabled() override {}
    void OnDisabled() override {}
    void OnStarted() override {}
    void OnFrameUpdate() override {}
    void OnLateFrameUpdate() override {}
    void OnPhysicsStep() override {}
};

} // namespace pw
