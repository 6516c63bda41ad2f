/*
 * Ties a state to the machines nested under it: entry raises its event and then starts them, and
 * exit raises its event and then stops them. OnCreated collects the nested machines, so they must
 * be in place by then.
 */
#include "Scripts/Framework/StateMachine/FSM_State.h"

#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

PW_QML_TYPE(FSM_State)

FSM_Machine& FSM_State::Machine() {
    // Looked up on first use and then kept; the search begins at the parent object.
    if (!_Machine && Object().Parent())
        _Machine = Object().Parent()->GetComponentInParent<FSM_Machine>();
    return *_Machine;
}

std::string FSM_State::Tag() const {
    return TypeNameOf(*this) + "~";
}

void FSM_State::OnEnterState() {
    IsStateActive = true;
    EnterStateEvent.Raise();
    for (FSM_Machine* submachine : _Submachines) {
        // A listener or an earlier submachine may already have left this state again.
        if (submachine && IsStateActive)
            submachine->StartFSM();
    }
}

void FSM_State::OnExitState() {
    ExitStateEvent.Raise();
    // Cleared before the submachines stop, so a change that their exits request from this state's
    // machine is refused in MayChangeTo.
    IsStateActive = false;
    for (FSM_Machine* submachine : _Submachines) {
        if (submachine)
            submachine->StopFSM();
    }
}

void FSM_State::OnCreated() {
    const SceneObject* holder = Object().FindChild("Submachines");
    if (!holder)
        return;
    for (const SceneObject* child : holder->Children()) {
        if (auto* machine = child->GetComponent<FSM_Machine>()) {
            // Manual keeps a submachine from starting itself in OnStarted; it waits for
            // OnEnterState.
            machine->SetStartCondition(FSM_Machine::StartOnType::Manual);
            _Submachines.emplace_back(machine);
        }
    }
}

void FSM_State::OnDestroyed() {
    if (IsStateActive)
        OnExitState();
}

} // namespace pw

#include "moc_FSM_State.cpp"
