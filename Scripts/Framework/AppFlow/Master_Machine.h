#pragma once

#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

/// The app's top-level machine: start-up, home, connecting, the game, and home again.
class Master_Machine : public FSM_Machine {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* clientInitState MEMBER ClientInitState REQUIRED)
    Q_PROPERTY(pw::FSM_State* dedicatedInitState MEMBER DedicatedInitState)

public:
    Ref<FSM_State> ClientInitState;
    /// Never started: there is no dedicated server.
    Ref<FSM_State> DedicatedInitState;

protected:
    void OnCreated() override;
};

} // namespace pw
