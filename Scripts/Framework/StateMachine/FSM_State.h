#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Framework/StateMachine/IFSMState.h"

namespace pw {

class FSM_Machine;

/// A state of the nearest `FSM_Machine` above its object. Machines under its child "Submachines" run while it does.
class FSM_State : public Component,
                  public IFSMState,
                  public IFSMStateUpdate,
                  public IFSMStateLateUpdate,
                  public IFSMStateFixedUpdate {
    Q_OBJECT

public:
    /// True from entry to exit.
    bool IsStateActive = false;
    Event<> EnterStateEvent;
    Event<> ExitStateEvent;

    /// Throws `MissingReferenceException` if there is none above.
    FSM_Machine& Machine();
    std::string Tag() const;

    void OnEnterState() override;
    void OnExitState() override;
    void StateUpdate(float /*deltaTime*/) override {}
    void StateLateUpdate(float /*deltaTime*/) override {}
    void StateFixedUpdate(float /*fixedTime*/) override {}

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Ref<FSM_Machine> _Machine;
    std::vector<Ref<FSM_Machine>> _Submachines;
};

} // namespace pw
