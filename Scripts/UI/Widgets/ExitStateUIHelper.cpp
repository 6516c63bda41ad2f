/*
 * Passes clicks on its object's button to the state machine that owns ExitState, listening only
 * while the component is enabled.
 */
#include "Scripts/UI/Widgets/ExitStateUIHelper.h"

#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

PW_QML_TYPE(ExitStateUIHelper)

void ExitStateUIHelper::OnCreated() {
    if (!ExitState)
        Log::Warning("{} ExitState is not linked!", Tag());
    // Looked up once; without a button, OnEnabled and OnDisabled do nothing.
    LinkedButton = GetComponent<Button>();
    if (!LinkedButton)
        Log::Error("{} ExitStateUIHelper requires a Button Component on the scene object.", Tag());
}

void ExitStateUIHelper::OnEnabled() {
    if (LinkedButton)
        LinkedButton->OnClick.Subscribe(this, &ExitStateUIHelper::OnExitStateButtonPressed);
}

void ExitStateUIHelper::OnDisabled() {
    if (LinkedButton)
        LinkedButton->OnClick.Unsubscribe(this);
}

void ExitStateUIHelper::OnExitStateButtonPressed() {
    // The state knows its machine, so a scene links only the state.
    ExitState->Machine().ChangeState(ExitState);
}

} // namespace pw

#include "moc_ExitStateUIHelper.cpp"
