#pragma once

#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// Keeps one rule set alive for each try at a hole, and builds a fresh one for a restart or the next hole.
class ServerSinglePlayerPlay_State : public FSM_State {
    Q_OBJECT

public:
    void OnEnterState() override;
    void OnExitState() override;

private:
    void OnStartRound();
    Routine ReenterRoutine();

    bool _IsRestarting = false;
};

} // namespace pw
