/*
 * Keeps the current phase of the match and copies it, with the match details, from the server to
 * the guests. A guest asks for both when this object spawns and the server answers that sender
 * alone, while later phases reach all guests through ChangeServerState. What a guest receives goes
 * through the same phase setter, or into SessionManager, so its local listeners hear of a new
 * phase just as the server's do. The base rule methods only log and return neutral results, for a
 * game type to replace.
 */
#include "Scripts/Framework/Network/GameTypeManager.h"

#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Framework/Session/SessionManager.h"

namespace pw {

PW_QML_TYPE(GameTypeManager)

void GameTypeManager::OnCreated() {
    SingletonNetworkComponent::OnCreated();
    // The base destroys a duplicate's object, and a duplicate must not announce a phase to
    // listners of the real instance.
    if (IsAlive())
        SetCurrentServerState(ServerStateType::None);
}

void GameTypeManager::OnEnabled() {
    if (NetworkManager* network = Network()) {
        network->ClientConnectedEvent.Subscribe(this, &GameTypeManager::OnClientConnected);
        network->ClientDisconnectedEvent.Subscribe(this, &GameTypeManager::OnClientDisconnected);
    }
    NetworkGameManager::KickOffPlayEvent.Subscribe(this, &GameTypeManager::OnKickOffPlay);
    SessionManager::MatchDetailsUpdatedEvent.Subscribe(this, &GameTypeManager::OnMatchDetailsChanged);
    // Details may have been set before this subscription, so the handler is run once by hand to
    // catch up.
    OnMatchDetailsChanged();
}

void GameTypeManager::OnDisabled() {
    if (NetworkManager* network = Network()) {
        network->ClientConnectedEvent.Unsubscribe(this, &GameTypeManager::OnClientConnected);
        network->ClientDisconnectedEvent.Unsubscribe(this, &GameTypeManager::OnClientDisconnected);
    }
    NetworkGameManager::KickOffPlayEvent.Unsubscribe(this, &GameTypeManager::OnKickOffPlay);
    SessionManager::MatchDetailsUpdatedEvent.Unsubscribe(this, &GameTypeManager::OnMatchDetailsChanged);
}

void GameTypeManager::OnSpawnedOnNetwork() {
    if (IsGuest()) {
        RequestMatchDetailsRpc();
        RequestServerStateRpc();
    } else if (IsHost()) {
        // The host's own client connected before this object existed.
        OnClientConnected(ServerClientId);
    }
}

void GameTypeManager::OnDespawnedFromNetwork() {
    // Mirrors the call made on spawning, so an override sees the host's client leave as well as
    // arrive.
    if (IsHost())
        OnClientDisconnected(ServerClientId);
}

void GameTypeManager::OnPhysicsStep() {
    if (IsServer())
        ServerFixedUpdate(Time::FixedDeltaTime);
}

void GameTypeManager::SetCurrentServerState(ServerStateType state) {
    // Stored before the event, so a handler that reads CurrentServerState already finds the new
    // phase.
    _CurrentServerState = state;
    ServerGameStateChangedEvent.Raise(state);
}

void GameTypeManager::ChangeServerState(ServerStateType newState) {
    SetCurrentServerState(newState);
    // Guests receive this in OnServerStateSent, which calls the plain setter, so a received phase
    // is never sent on.
    if (IsServer())
        SendServerStateRpc(_CurrentServerState, AllGuests());
}

bool GameTypeManager::IsGameOver() {
    DebugLogWarning("Base IsGameOver, should probably be overriden.");
    return false;
}

Task<std::string> GameTypeManager::DetermineLevelKeyAsync() {
    DebugLogWarning("Base DetermineLevel, should probably be overriden.");
    co_return std::string();
}

void GameTypeManager::EndRound() {
    RoundOverEvent.Raise();
}

void GameTypeManager::RestartRound() {
    RestartRoundEvent.Raise();
}

Json GameTypeManager::CompileMatchResults() {
    DebugLogWarning("Base CompileMatchResults, should probably be overriden.");
    return Json::object();
}

void GameTypeManager::OnKickOffPlay() {
    DebugLog("OnKickOffPlay.");
}

void GameTypeManager::OnClientConnected(ClientId clientId) {
    DebugLog("OnClientConnect, clientId: {0}.", clientId);
}

void GameTypeManager::OnClientDisconnected(ClientId clientId) {
    DebugLog("OnClientDisconnected, client:{0}", clientId);
}

void GameTypeManager::OnMatchDetailsChanged() {
    DebugLog("OnMatchDetailsChanged.");
}

void GameTypeManager::OnServerStateRequested(RpcSender sender) {
    SendServerStateRpc(_CurrentServerState, NetworkGameManager::PrepareRpcParamsForClient(sender.Id));
}

void GameTypeManager::OnServerStateSent(ServerStateType state) {
    DebugLog("Client got a GameState, phase:{0}", ToString(state));
    SetCurrentServerState(state);
}

void GameTypeManager::OnMatchDetailsRequested(RpcSender sender) {
    constexpr int indent = 2;
    const Json& details = SessionManager::Singleton()->MatchDetailsPayload();
    // The replace handler substitutes invalid UTF-8 in the details; the default strict one would
    // throw and leave the guest without an answer.
    SendMatchDetailsRpc(details.dump(indent, ' ', false, Json::error_handler_t::replace),
                        NetworkGameManager::PrepareRpcParamsForClient(sender.Id));
}

void GameTypeManager::OnMatchDetailsSent(const std::optional<std::string>& text) {
    DebugLog("Client received MatchDetails Update:\n{0}", text.value_or(""));
    Json details = ParseJson(text.value_or(""));
    // An array, a number or null can be valid JSON too, so the kind is checked before the stored
    // details are replaced.
    if (!details.is_object())
        throw WireError("The match details are not a JSON object.");
    SessionManager::Singleton()->SetMatchDetailsPayload(std::move(details));
}

} // namespace pw

#include "moc_GameTypeManager.cpp"
