/*
 * Turns button presses into state changes, with targets that are set in QML.
 */
#include "Scripts/Gameplay/Simulation/States/SkimmoUIStates.h"

#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"

namespace pw {

PW_QML_TYPE(SkimmoUI_State)
PW_QML_TYPE(FlapAround_State)
PW_QML_TYPE(Settings_State)

void SkimmoUI_State::OnBackButtonPressed() {
    Machine().ChangeState(BackButtonState);
}

void FlapAround_State::OnStartPressed() {
    // Changes no state here: it only passes the start request to the lobby manager, whose start
    // event moves the server on to play.
    FriendlyMatchManager::Singleton()->StartFriendlyMatchRpc();
}

void FlapAround_State::OnSettingsPressed() {
    Machine().ChangeState(SettingsState);
}

void Settings_State::OnCloseSettingsPressed() {
    Machine().ChangeState(FlapAroundState);
}

} // namespace pw

#include "moc_SkimmoUIStates.cpp"
