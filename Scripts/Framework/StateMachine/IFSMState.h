#pragma once

#include <string>

namespace pw {

struct IFSMState {
    virtual ~IFSMState() = default;
    virtual void OnEnterState() = 0;
    virtual void OnExitState() = 0;
};

struct IFSMStateUpdate {
    virtual ~IFSMStateUpdate() = default;
    virtual void StateUpdate(float deltaTime) = 0;
};

struct IFSMStateLateUpdate {
    virtual ~IFSMStateLateUpdate() = default;
    virtual void StateLateUpdate(float deltaTime) = 0;
};

struct IFSMStateFixedUpdate {
    virtual ~IFSMStateFixedUpdate() = default;
    virtual void StateFixedUpdate(float fixedTime) = 0;
};

/// A state that may only be current while the named scene is the active one. Its machine loads the scene first.
struct IFSMStateRequireScene {
    virtual ~IFSMStateRequireScene() = default;
    virtual std::string RequiredSceneName() const = 0;
    virtual void SetRequiredSceneName(std::string sceneName) = 0;
};

} // namespace pw
