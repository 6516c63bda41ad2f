#pragma once

#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// A page of the widget gallery. It brings in its scene behind the wipe, and that scene's "NextPage" button moves on.
class GalleryState : public FSM_State {
    Q_OBJECT
    Q_PROPERTY(QString sceneName MEMBER _sceneName REQUIRED)
    Q_PROPERTY(pw::FSM_State* nextState MEMBER _nextState REQUIRED)

public:
    void OnEnterState() override;

private:
    Task<> ShowPage();

    String _sceneName;
    Ref<FSM_State> _nextState;
};

} // namespace pw
