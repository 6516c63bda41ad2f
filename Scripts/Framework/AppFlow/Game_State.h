#pragma once

#include "Platform/Net/NetworkIds.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// Lasts as long as the connection. On a server it sets the match going; leaving it closes the connection.
class Game_State : public FSM_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* homeState MEMBER HomeState REQUIRED)

public:
    /// The disconnect reason that guests get when their host leaves.
    static constexpr const char* ServerShutdownReason = "ServerShutdown";

    Ref<FSM_State> HomeState;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    virtual void OnTransportFailure();

private:
    bool SetUpMatch() const;
    void OnClientDisconnected(ClientId clientId);
    void OnExitGame();
};

} // namespace pw
