#pragma once

#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// Runs one of the states on the objects below it at a time.
class FSM_Machine : public Component {
    Q_OBJECT
    Q_PROPERTY(bool debugMode MEMBER _DebugMode)
    Q_PROPERTY(bool persistantMachine MEMBER _PersistantMachine)
    Q_PROPERTY(StartOnType startCondition MEMBER _StartCondition)
    Q_PROPERTY(bool startFromLastState MEMBER _StartFromLastState)
    Q_PROPERTY(pw::FSM_State* startingState MEMBER _StartingState REQUIRED)

public:
    enum class StartOnType { Manual, Created, Started };
    Q_ENUM(StartOnType)

    StartOnType StartCondition() const { return _StartCondition; }
    void SetStartCondition(StartOnType condition) { _StartCondition = condition; }
    Ref<FSM_State> StartingState() const { return _StartingState; }
    void SetStartingState(FSM_State* state) { _StartingState = state; }
    /// None while stopped, and while the next state's scene loads.
    Ref<FSM_State> CurrentState() const { return _CurrentState; }

    virtual std::string Tag() const;

    void StartFSM();
    void StopFSM();
    /// Exits the current state and enters `nextState`, after loading its scene if it requires one.
    /// A change that cannot be made is logged.
    void ChangeState(FSM_State* nextState);
    /// Enters `nextState` without exiting the current one.
    void SetCurrentState(FSM_State* nextState);

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrameUpdate() override;
    void OnLateFrameUpdate() override;
    void OnPhysicsStep() override;

    bool _DebugMode = false;
    /// Survives scene loads; only such a machine may load a scene for a state.
    bool _PersistantMachine = false;

private:
    bool MayChangeTo(FSM_State* nextState);
    void ExitCurrentState();
    void EnterInScene(FSM_State& nextState, const std::string& sceneName);
    Routine LoadSceneRoutine(std::string sceneName, Ref<FSM_State> waitingState);

    StartOnType _StartCondition = StartOnType::Started;
    bool _StartFromLastState = false;
    Ref<FSM_State> _StartingState;
    Ref<FSM_State> _CurrentState;
    bool _IsLoadingScene = false;
    Ref<FSM_State> _LastState;
};

} // namespace pw
