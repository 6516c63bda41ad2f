/*
 * Moves a client's state machine along with the friendly match's phase. The base state listens for
 * phase changes from entry to exit and hands them to a virtual handler, where the derived states
 * choose the next state. Setup also feeds the current phase through its own handler on entry, so a
 * late arrival goes straight to the right place.
 */
#include "Scripts/Gameplay/Simulation/States/ClientFriendlyMatchStates.h"

#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"

namespace pw {

PW_QML_TYPE(ClientFriendlyMatchSetup_State)
PW_QML_TYPE(ClientFriendlyMatchSocial_State)
PW_QML_TYPE(ClientFriendlyMatchPlay_State)

using enum FriendlyMatchStateType;

void ClientFriendlyMatch_BaseState::OnEnterState() {
    TarvoUI_State::OnEnterState();
    FriendlyMatchManager::FriendlyMatchChangedStateEvent.Subscribe(
        this, &ClientFriendlyMatch_BaseState::OnFriendlyMatchStateChanged);
}

// Without this, a state already left would go on changing the machine's state.
void ClientFriendlyMatch_BaseState::OnExitState() {
    TarvoUI_State::OnExitState();
    FriendlyMatchManager::FriendlyMatchChangedStateEvent.Unsubscribe(this);
}

// Only logs. The derived handlers call it first and then decide.
void ClientFriendlyMatch_BaseState::OnFriendlyMatchStateChanged(FriendlyMatchStateType state) {
    Log::Info("Server recieved state changed: {0}", ToString(state));
}

// The base subscribes before the current phase is read, so a change cannot slip in between
// unheard. The match manager must exist by now.
void ClientFriendlyMatchSetup_State::OnEnterState() {
    ClientFriendlyMatch_BaseState::OnEnterState();
    // The phase usually arrives before this machine has started.
    OnFriendlyMatchStateChanged(FriendlyMatchManager::Singleton()->CurrentFriendlyMatchState());
}

void ClientFriendlyMatchSetup_State::OnFriendlyMatchStateChanged(FriendlyMatchStateType state) {
    ClientFriendlyMatch_BaseState::OnFriendlyMatchStateChanged(state);
    // Whatever is neither Setup nor Play leads to the social state.
    if (state != Setup)
        Machine().ChangeState(state == Play ? PlayState : SocialState);
}

// Touch controls are shown on entry and hidden again on exit, however the state is left.
void ClientFriendlyMatchSocial_State::OnEnterState() {
    ClientFriendlyMatch_BaseState::OnEnterState();
    MatchScreen::ShowTouchControlsEvent.Raise(true);
}

void ClientFriendlyMatchSocial_State::OnExitState() {
    ClientFriendlyMatch_BaseState::OnExitState();
    MatchScreen::HideTouchControlsEvent.Raise(false);
}

void ClientFriendlyMatchSocial_State::OnFriendlyMatchStateChanged(FriendlyMatchStateType state) {
    ClientFriendlyMatch_BaseState::OnFriendlyMatchStateChanged(state);
    // Other phases, Setup among them, leave the lobby where it is.
    if (state == Play)
        Machine().ChangeState(PlayState);
}

void ClientFriendlyMatchPlay_State::OnFriendlyMatchStateChanged(FriendlyMatchStateType state) {
    ClientFriendlyMatch_BaseState::OnFriendlyMatchStateChanged(state);
    // The way back once a match is over; a further Play changes nothing.
    if (state == Social)
        Machine().ChangeState(SocialState);
}

} // namespace pw

#include "moc_ClientFriendlyMatchStates.cpp"
