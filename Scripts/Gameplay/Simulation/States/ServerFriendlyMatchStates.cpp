/*
 * Runs a friendly lobby on the server as a cycle of phases: load the social level, wait there for
 * a start, play one match, load again. The shared base publishes the phase on entry and listens
 * for disconnects while it lasts, so the current phase decides what a leaving client loses.
 * Outside play a leaver's place is freed at once. During play a participant's bird and session
 * link stay, and the social phase clears up the abandoned birds afterwards.
 */
#include "Scripts/Gameplay/Simulation/States/ServerFriendlyMatchStates.h"

#include "Scripts/Framework/Session/SessionManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Gameplay/Simulation/Match/SkimmoGameTypeManager.h"

namespace pw {

PW_QML_TYPE(ServerFriendlyMatch_LoadingState)
PW_QML_TYPE(ServerFriendlyMatchSocial_State)
PW_QML_TYPE(ServerFriendlyMatchPlay_State)

namespace {

Ref<SkimmoNetworkGameManager> Game() {
    return SkimmoNetworkGameManager::Singleton();
}

// The two halves are independent: a client without a bird still loses its session entry, and one
// that is not in the session map only loses its bird.
void ReleasePlaceOf(ClientId clientId) {
    const auto* player = Game()->GetPlayerComponent<SkimmoNetworkPlayer>(clientId);
    if (SkimmoNetworkBird* bird = player ? player->CurrentBird() : nullptr)
        bird->GetNetworkObject().Despawn();

    const auto session = SessionManager::Singleton();
    if (session->NetworkPlayerIdMap().contains(clientId)) {
        session->RemovePayloadDetailsForClientId(clientId);
        session->UnLinkNetworkId(clientId);
    }
}

} // namespace

void ServerFriendlyMatch_BaseState::OnEnterState() {
    FSM_State::OnEnterState();
    FriendlyMatchManager::Singleton()->ChangeFriendlyMatchState(StateType);
    NetworkManager::Singleton()->ClientDisconnectedEvent.Subscribe(
        this, &ServerFriendlyMatch_BaseState::OnClientDisconnected);
}

void ServerFriendlyMatch_BaseState::OnExitState() {
    FSM_State::OnExitState();
    // On exit the network manager may no longer exist, and then there is nothing to unsubscribe
    // from.
    if (NetworkManager* network = NetworkManager::Singleton())
        network->ClientDisconnectedEvent.Unsubscribe(this);
}

void ServerFriendlyMatch_BaseState::OnClientDisconnected(ClientId clientId) {
    ReleasePlaceOf(clientId);
}

void ServerFriendlyMatch_LoadingState::OnEnterState() {
    ServerFriendlyMatch_BaseState::OnEnterState();
    // Subscribing comes before the load, so that the event is not missed however soon the level is
    // ready.
    Game()->LevelLoadedEvent.Subscribe(this, [this] { Machine().ChangeState(ExitState); });
    Game()->LoadLevel(_socialSpaceLevelAssetReference);
}

void ServerFriendlyMatch_LoadingState::OnExitState() {
    if (const auto game = Game())
        game->LevelLoadedEvent.Unsubscribe(this);
    ServerFriendlyMatch_BaseState::OnExitState();
}

void ServerFriendlyMatchSocial_State::OnEnterState() {
    ServerFriendlyMatch_BaseState::OnEnterState();
    FriendlyMatchManager::Singleton()->StartFriendlyMatchEvent.Subscribe(this,
                                                                         [this] { Machine().ChangeState(PlayState); });
    // A bird without a controlling player belongs to someone who left during the match. The base
    // entry above already listens for disconnects, so whoever leaves from now on is handled there.
    for (SkimmoNetworkBird* bird : Game()->Birds()) {
        if (!bird->ControllingPlayer())
            Game()->KickBirdAndControllingPlayer(*bird);
    }
}

void ServerFriendlyMatchSocial_State::OnExitState() {
    ServerFriendlyMatch_BaseState::OnExitState();
    if (const auto lobby = FriendlyMatchManager::Singleton())
        lobby->StartFriendlyMatchEvent.Unsubscribe(this);
}

void ServerFriendlyMatchPlay_State::OnEnterState() {
    ServerFriendlyMatch_BaseState::OnEnterState();
    // If no rules come up, StateUpdate finds none and goes back to loading.
    _gameTypeManager = SkimmoGameTypeManager::SpawnForMatch();
}

void ServerFriendlyMatchPlay_State::OnExitState() {
    ServerFriendlyMatch_BaseState::OnExitState();
    // The field is emptied before the despawn, so it does not keep pointing at rules that are
    // gone.
    if (NetworkObject* rules = std::exchange(_gameTypeManager, nullptr))
        rules->Despawn();
}

// Not from the phase's event: leaving despawns the rules, which have yet to tell the guests at that point.
void ServerFriendlyMatchPlay_State::StateUpdate(float) {
    const auto rules = GameTypeManager::Singleton();
    if (!rules || rules->CurrentServerState() == ServerStateType::GameOver)
        Machine().ChangeState(LoadingState);
}

void ServerFriendlyMatchPlay_State::OnClientDisconnected(ClientId clientId) {
    // A newcomer without a bird has not become a spectator yet, but is no participant either.
    const auto* player = Game()->GetPlayerComponent<SkimmoNetworkPlayer>(clientId);
    // The lookup needs the session link, so it has to run before ReleasePlaceOf removes that link.
    const auto playerId = SessionManager::Singleton()->GetPlayerIdForNetworkId(clientId);
    const bool hasBird = playerId && Game()->TryGetNetworkBirdForPlayerId(*playerId);
    // A client with a bird who is not spectating matches neither condition and keeps both bird and
    // link. One with a bird who is spectating is released.
    if (!hasBird || (player && player->IsSpectating.Value()))
        ReleasePlaceOf(clientId);
}

} // namespace pw

#include "moc_ServerFriendlyMatchStates.cpp"
