/*
 * Collects its panels once, at creation, so a panel added later is not shown or hidden by the
 * state. Entry and exit raise their event before they touch the panels.
 */
#include "Scripts/Framework/Panels/TarvoUI_State.h"

namespace pw {

PW_QML_TYPE(TarvoUI_State)

void TarvoUI_State::OnCreated() {
    FSM_State::OnCreated();
    const auto listPanelOf = [this](const SceneObject& object) {
        if (auto* panel = object.GetComponent<TarvoUIPanel>())
            UIPanels.emplace_back(panel);
    };
    listPanelOf(Object());
    for (const SceneObject* child : Object().Children())
        listPanelOf(*child);
}

void TarvoUI_State::OnEnterState() {
    FSM_State::OnEnterState();
    TarvoUIStateEnteredEvent.Raise();
    for (TarvoUIPanel* panel : UIPanels) {
        if (panel && panel->ShowOnEnter())
            panel->ShowPanel();
    }
}

void TarvoUI_State::OnExitState() {
    FSM_State::OnExitState();
    TarvoUIStateExitedEvent.Raise();
    // Exit ignores ShowOnEnter, so a panel that something else showed in the meantime is hidden
    // too.
    for (TarvoUIPanel* panel : UIPanels) {
        if (panel)
            panel->HidePanel();
    }
}

} // namespace pw

#include "moc_TarvoUI_State.cpp"
