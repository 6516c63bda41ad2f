#pragma once

#include "Platform/Ui/Selectable.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// Makes the button on its object change a state machine to a fixed state.
class ExitStateUIHelper : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* exitState MEMBER ExitState)

public:
    Ref<FSM_State> ExitState;
    Ref<Button> LinkedButton;

    std::string Tag() const { return Name() + "'s ExitStateHelper~"; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnExitStateButtonPressed();
};

} // namespace pw
