#pragma once

#include "Platform/Net/NetworkIds.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// Starts the network in the role that the session prepared, and goes on to the game at its next update.
class Connect_State : public FSM_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* homeState MEMBER HomeState REQUIRED)
    Q_PROPERTY(pw::FSM_State* gameState MEMBER GameState REQUIRED)

public:
    Ref<FSM_State> HomeState;
    Ref<FSM_State> GameState;

    void OnEnterState() override;
    void OnExitState() override;
    void StateUpdate(float deltaTime) override;

protected:
    virtual void OnClientDisconnect(ClientId clientId);
    /// Also when the network cannot be started at all.
    virtual void OnTransportFailure();

private:
    bool StartNetwork();

    bool SuccessfulStart = false;
};

} // namespace pw
