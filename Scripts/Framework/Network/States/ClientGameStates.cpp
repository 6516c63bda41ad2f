/*
 * Moves a client through the screens of a match as the server's phase changes. An entered state
 * listens to GameTypeManager's phase event and reacts to the phases it has a branch for. Setup
 * asks for the phase and jumps to the matching state, which lets a client join midway; from there
 * the states hand over to one another through their linked targets. Overrides of entering and
 * leaving must call the base versions, which add and remove the shared subscriptions.
 */
#include "Scripts/Framework/Network/States/ClientGameStates.h"

#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

PW_QML_BASE(ClientGame_BaseState)
PW_QML_TYPE(ClientSetup_State)
PW_QML_TYPE(ClientLobby_State)
PW_QML_TYPE(ClientCountdown_State)
PW_QML_TYPE(ClientPlay_State)
PW_QML_TYPE(ClientRoundEnd_State)

void ClientGame_BaseState::OnEnterState() {
    TarvoUI_State::OnEnterState();
    GameTypeManager::ServerGameStateChangedEvent.Subscribe(this, &ClientGame_BaseState::OnServerGameStateChanged);
    if (NetworkManager* network = NetworkManager::Singleton()) {
        network->ServerStartedEvent.Subscribe(this, &ClientGame_BaseState::OnServerStarted);
        network->TransportFailureEvent.Subscribe(this, &ClientGame_BaseState::OnTransportFailure);
    }
}

void ClientGame_BaseState::OnExitState() {
    TarvoUI_State::OnExitState();
    GameTypeManager::ServerGameStateChangedEvent.Unsubscribe(this);
    if (NetworkManager* network = NetworkManager::Singleton()) {
        network->ServerStartedEvent.Unsubscribe(this);
        network->TransportFailureEvent.Unsubscribe(this);
    }
}

void ClientGame_BaseState::OnServerGameStateChanged(ServerStateType serverState) {
    Log::Info("{0} OnServerGameStateChanged, State:{1}", Tag(), ToString(serverState));
}

void ClientGame_BaseState::OnServerStarted() {
    Log::Info("{0} Server Started.", Tag());
}

void ClientGame_BaseState::OnTransportFailure() {
    Log::Info("Transport Failure.");
}

void ClientSetup_State::OnEnterState() {
    ClientGame_BaseState::OnEnterState();
    // Cleared on each entry, so a client that comes back to setup asks again.
    _HasRequestedState = false;
}

void ClientSetup_State::StateUpdate(float) {
    const auto rules = GameTypeManager::Singleton();
    // Polls until the manager exists. The test for it comes first, so the flag stays clear while
    // there is none; then exchange sets the flag and returns its old value, which lets one request
    // through per entry.
    if (rules && !std::exchange(_HasRequestedState, true))
        rules->RequestServerStateRpc();
}

void ClientSetup_State::OnServerGameStateChanged(ServerStateType serverState) {
    Log::Info("{0} OnServerGameStateChanged, phase:{1}", Tag(), ToString(serverState));
    switch (serverState) {
    // The manager raises None when it is created, so this must not end setup; the state waits for
    // a real phase.
    case ServerStateType::None: break;
    case ServerStateType::Lobby:
    // A finished game has no state of its own, so a client arriving then goes to the lobby.
    case ServerStateType::GameOver: Machine().ChangeState(LobbyState); break;
    case ServerStateType::Countdown: Machine().ChangeState(CountdownState); break;
    case ServerStateType::Play: Machine().ChangeState(PlayState); break;
    case ServerStateType::RoundEnd: Machine().ChangeState(RoundEndState); break;
    }
}

void ClientLobby_State::OnServerGameStateChanged(ServerStateType serverState) {
    ClientGame_BaseState::OnServerGameStateChanged(serverState);
    // The panel is optional. Without one, GameOver changes nothing here.
    if (serverState == ServerStateType::GameOver && _GameOverPanel)
        _GameOverPanel->ShowPanel();
    else if (serverState == ServerStateType::Countdown)
        Machine().ChangeState(CountdownState);
}

void ClientCountdown_State::OnEnterState() {
    ClientGame_BaseState::OnEnterState();
    NetworkGameManager::KickOffPlayEvent.Subscribe(this, &ClientCountdown_State::OnKickOffPlay);
}

void ClientCountdown_State::OnExitState() {
    ClientGame_BaseState::OnExitState();
    NetworkGameManager::KickOffPlayEvent.Unsubscribe(this);
}

void ClientCountdown_State::OnKickOffPlay() {
    // Both the kick-off and the server's Play can end the countdown. Whichever comes second finds
    // the state inactive and does not change state again.
    if (IsStateActive)
        Machine().ChangeState(PlayState);
}

void ClientCountdown_State::OnServerGameStateChanged(ServerStateType serverState) {
    ClientGame_BaseState::OnServerGameStateChanged(serverState);
    // Covers a peer whose own kick-off has not fired by the time the server announces Play, which
    // would otherwise stay in the countdown.
    if (serverState == ServerStateType::Play && IsStateActive) {
        Log::Warning("{0} Got RPC call to change out of Countdown state. Missed Kickoff Event.", Tag());
        Machine().ChangeState(PlayState);
    }
}

void ClientPlay_State::OnServerGameStateChanged(ServerStateType serverState) {
    ClientGame_BaseState::OnServerGameStateChanged(serverState);
    // A new countdown can follow play directly, without passing through the round end.
    if (serverState == ServerStateType::Countdown)
        Machine().ChangeState(CountdownState);
    else if (serverState == ServerStateType::RoundEnd)
        Machine().ChangeState(RoundEndState);
}

void ClientRoundEnd_State::OnServerGameStateChanged(ServerStateType serverState) {
    ClientGame_BaseState::OnServerGameStateChanged(serverState);
    // Only Lobby leads out of this state; other phases are logged and the client stays.
    if (serverState == ServerStateType::Lobby)
        Machine().ChangeState(LobbyState);
}

} // namespace pw

#include "moc_ClientGameStates.cpp"
