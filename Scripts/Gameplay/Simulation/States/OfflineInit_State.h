#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// The least start-up that a match needs: the session, the courses and the bird parts. It asks nothing of the player,
/// a backend or a window.
class OfflineInit_State : public FSM_State {
    Q_OBJECT
    Q_PROPERTY(QString sessionManagerTemplate MEMBER _sessionManagerTemplate REQUIRED)
    Q_PROPERTY(pw::FSM_State* nextState MEMBER _nextState REQUIRED)

public:
    void OnEnterState() override;

private:
    Task<> LoadContent();

    Template _sessionManagerTemplate;
    Ref<FSM_State> _nextState;
};

} // namespace pw
