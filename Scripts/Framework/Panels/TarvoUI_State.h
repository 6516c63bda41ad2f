#pragma once

#include "Scripts/Framework/Panels/TarvoUIPanel.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// A state that shows its panels on entry and hides them on exit: those on its own object and its direct children.
class TarvoUI_State : public FSM_State {
    Q_OBJECT

public:
    Event<> TarvoUIStateEnteredEvent;
    Event<> TarvoUIStateExitedEvent;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    void OnCreated() override;

    std::vector<Ref<TarvoUIPanel>> UIPanels;
};

} // namespace pw
