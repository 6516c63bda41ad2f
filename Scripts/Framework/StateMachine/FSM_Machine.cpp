/*
 * Moves a machine from one state to the next and feeds the current one its frame, late-frame and
 * physics times. ChangeState checks the request, exits the current state, then enters the next at
 * once or hands it to LoadSceneRoutine when its scene is not the active one. _CurrentState is what
 * the hooks and the checks share, and while it is null the hooks do nothing.
 */
#include "Scripts/Framework/StateMachine/FSM_Machine.h"

#include "Platform/Scene/Scenes.h"

namespace pw {

PW_QML_TYPE(FSM_Machine)

std::string FSM_Machine::Tag() const {
    return Name() + "~ ";
}

void FSM_Machine::StartFSM() {
    // Only StopFSM fills _LastState, so a first start falls back to the starting state even with
    // _StartFromLastState set.
    ChangeState(_StartFromLastState && _LastState ? _LastState : _StartingState);
}

void FSM_Machine::StopFSM() {
    // Must come before the exit below, which clears _CurrentState. Stopping an already stopped
    // machine keeps the state remembered earlier.
    if (_StartFromLastState && _CurrentState)
        _LastState = _CurrentState;
    ExitCurrentState();
}

void FSM_Machine::ChangeState(FSM_State* nextState) {
    if (!MayChangeTo(nextState))
        return;
    if (_DebugMode)
        Log::Info("{} Changing State to {}", Tag(), TypeNameOf(*nextState));
    // Runs before the scene checks, so a change that EnterInScene refuses leaves the machine with
    // no current state.
    ExitCurrentState();

    if (const auto* sceneBound = dynamic_cast<IFSMStateRequireScene*>(nextState))
        EnterInScene(*nextState, sceneBound->RequiredSceneName());
    else
        SetCurrentState(nextState);
}

void FSM_Machine::SetCurrentState(FSM_State* nextState) {
    if (_DebugMode)
        Log::Info("{} Set current state: {}", Tag(), nextState ? TypeNameOf(*nextState) : "Null");
    _CurrentState = nextState;
    if (nextState)
        nextState->OnEnterState();
}

// The null test comes first because the later ones dereference `nextState`. A current state that
// is already inactive is in the middle of its exit, and a change asked for then is refused.
bool FSM_Machine::MayChangeTo(FSM_State* nextState) {
    if (!nextState)
        Log::Error("{} ChangeState FAIL, there is no next state.", Tag());
    else if (&nextState->Machine() != this)
        Log::Error("{} ChangeState FAIL, nextState's Machine:{}, is not this machine!", Tag(),
                   nextState->Machine().Tag());
    else if (_CurrentState && !_CurrentState->IsStateActive)
        Log::Error("{} ChangeState FAIL, _currentState:{}, is inactive and cannot control state changes.", Tag(),
                   _CurrentState->Tag());
    else
        return true;
    return false;
}

void FSM_Machine::ExitCurrentState() {
    if (!_CurrentState)
        return;
    _CurrentState->OnExitState();
    SetCurrentState(nullptr);
}

void FSM_Machine::EnterInScene(FSM_State& nextState, const std::string& sceneName) {
    // A machine that is not persistent may still enter the state if the scene is already active.
    // The loading test comes before that case, so while a load runs even a state of the active
    // scene is refused.
    const bool isInScene = Scenes::Active().Name() == sceneName;
    if (sceneName.empty())
        Log::Error("{} Next state:{} requires scene but RequiredSceneName isn't filled in.", Tag(),
                   TypeNameOf(nextState));
    else if (!_PersistantMachine && !isInScene)
        Log::Error("{} Not a Persistant Machine! Cannont commit Sedoku!", Tag());
    else if (_IsLoadingScene)
        Log::Error("{} Already loading a scene for state:{}", Tag(), TypeNameOf(nextState));
    else if (isInScene)
        SetCurrentState(&nextState);
    else
        LoadSceneRoutine(sceneName, &nextState);
}

// Both parameters are held by the routine itself, because it outlives the temporary string that
// ChangeState passes down.
Routine FSM_Machine::LoadSceneRoutine(std::string sceneName, Ref<FSM_State> waitingState) {
    if (_DebugMode)
        Log::Info("{} Begining async scene load: {}", Tag(), sceneName);
    try {
        _IsLoadingScene = true;
        // Clears the flag when the try block ends, by success or by exception, so the state
        // entered below can already ask for another scene.
        const Finally finished([this] { _IsLoadingScene = false; });
        co_await Scenes::LoadAsync(sceneName);
    } catch (const QmlException& error) {
        Log::Error("Failed to load required state scene{}\n{}", sceneName, error.what());
        co_return;
    }
    if (_DebugMode)
        Log::Info("{} Finished async scene load: {}", Tag(), sceneName);
    // A state without a scene may have been entered while the load ran.
    ExitCurrentState();
    SetCurrentState(waitingState);
}

void FSM_Machine::OnCreated() {
    // Done before the start, since the starting state may itself load a scene.
    if (_PersistantMachine)
        Object().KeepAcrossScenes();
    if (_StartCondition == StartOnType::Created)
        StartFSM();
}

void FSM_Machine::OnDisabled() {
    StopFSM();
}

void FSM_Machine::OnStarted() {
    if (_StartCondition == StartOnType::Started)
        StartFSM();
}

void FSM_Machine::OnFrameUpdate() {
    if (_CurrentState)
        _CurrentState->StateUpdate(Time::DeltaTime());
}

void FSM_Machine::OnLateFrameUpdate() {
    if (_CurrentState)
        _CurrentState->StateLateUpdate(Time::DeltaTime());
}

void FSM_Machine::OnPhysicsStep() {
    if (_CurrentState)
        _CurrentState->StateFixedUpdate(Time::FixedDeltaTime);
}

} // namespace pw

#include "moc_FSM_Machine.cpp"
