/*
 * Admits clients and keeps the level and the kick-off in step across peers, driven by the network
 * manager's events. On approval a client's payload is parsed, its player id is checked and linked
 * in SessionManager, and only then is the response granted. Server and guests store the level key
 * and kick-off tick through the same methods: the server's call also sends the value, and a
 * guest's receiving handler passes it back into that method. Player objects enter themselves in
 * ConnectedPlayers, which answers lookups that the server's own connection list does not cover.
 */
#include "Scripts/Framework/Network/NetworkGameManager.h"

#include "Scripts/Framework/Session/SessionManager.h"
#include "Scripts/Framework/Session/TarvoKey.h"

namespace pw {

PW_QML_BASE(NetworkGameManager)

void NetworkGameManager::OnEnabled() {
    HookUpListeners();
}

// The network manager may have been created after this one, in the same batch.
void NetworkGameManager::OnStarted() {
    HookUpListeners();
}

void NetworkGameManager::OnDisabled() {
    UnhookListeners();
}

void NetworkGameManager::HookUpListeners() {
    NetworkManager* network = Network();
    if (!network)
        return;
    network->ConnectionApprovalEvent.Subscribe(this, &NetworkGameManager::OnConnectionApproval);
    network->ServerStartedEvent.Subscribe(this, &NetworkGameManager::OnServerStarted);
    network->ClientConnectedEvent.Subscribe(this, &NetworkGameManager::OnClientConnected);
    network->ClientDisconnectedEvent.Subscribe(this, &NetworkGameManager::OnClientDisconnected);
    network->TransportConnectionEvent.Subscribe(this, &NetworkGameManager::OnTransportEventServer);
}

void NetworkGameManager::UnhookListeners() {
    NetworkManager* network = Network();
    if (!network)
        return;
    network->ConnectionApprovalEvent.Unsubscribe(this);
    network->ServerStartedEvent.Unsubscribe(this);
    network->ClientConnectedEvent.Unsubscribe(this);
    network->ClientDisconnectedEvent.Unsubscribe(this);
    network->TransportConnectionEvent.Unsubscribe(this);
}

void NetworkGameManager::OnSpawnedOnNetwork() {
    if (IsGuest())
        EstablishClientRTTRpc();
    Network()->TickEvent.Subscribe(this, &NetworkGameManager::OnTick);
}

void NetworkGameManager::OnDespawnedFromNetwork() {
    Network()->TickEvent.Unsubscribe(this);
}

void NetworkGameManager::OnPhysicsStep() {
    if (IsServer())
        ServerFixedUpdate(Time::FixedDeltaTime);
}

void NetworkGameManager::OnTick() {
    const int tick = Network()->LocalTime().Tick;
    Tick(tick);
    // Compares with "at or past" because a peer may learn the tick late: with a kick-off at 120
    // and a next tick of 123, it fires at 123. A negative value means that nothing is scheduled.
    if (KickOffPlayTick >= 0 && tick >= KickOffPlayTick) {
        // Cleared before the event, so one schedule fires once and a listener can set a new tick
        // without losing it.
        KickOffPlayTick = NoKickOff;
        KickOffPlayEvent.Raise();
    }
}

bool NetworkGameManager::SetupGameManagerServer() {
    const Template source = DetermineGameTypeManager();
    if (!source.IsSet()) {
        DebugLogError("Failed to get a GameTypeManager template.");
        return false;
    }
    Network()->Spawn(source);
    return true;
}

void NetworkGameManager::ExitGame() {
    ExitGameEvent.Raise();
}

void NetworkGameManager::SetKickOffPlayTick(int kickoffTick) {
    KickOffPlayTick = kickoffTick;
    KickOffPlayTickSet.Raise(kickoffTick);
    // A guest comes here from OnKickOffTickSent and stops after storing the tick and raising the
    // local event.
    if (IsServer())
        SendKickoffTickRpc(kickoffTick);
}

void NetworkGameManager::LoadLevel(std::string levelName) {
    CurrentLevelName = std::move(levelName);
    if (!IsServer())
        return;
    // The flags are cleared before the key goes out, so a client that becomes ready for the new
    // level is not reset by this loop. Connected clients without a player object are passed over.
    for (const ClientId clientId : Network()->ConnectedClientsIds()) {
        if (NetworkPlayer* player = GetPlayerComponent(clientId))
            player->IsReady.SetValue(false);
    }
    SendLoadLevelRpc(CurrentLevelName, AllGuests());
}

void NetworkGameManager::TrackConnectedPlayer(ClientId ownerClientId, NetworkPlayer& player) {
    // An existing entry is left alone by emplace, so on a duplicate the first player stays tracked
    // and the second call throws.
    if (!ConnectedPlayers.emplace(ownerClientId, &player).second)
        throw ArgumentException(fmt::format("Client {} already has a player.", ownerClientId));
}

void NetworkGameManager::UntrackConnectedPlayer(ClientId ownerClientId) {
    ConnectedPlayers.erase(ownerClientId);
}

NetworkPlayer* NetworkGameManager::FindTrackedPlayer(ClientId clientId) const {
    const auto found = ConnectedPlayers.find(clientId);
    return found != ConnectedPlayers.end() ? found->second.Get() : nullptr;
}

RpcParams NetworkGameManager::PrepareRpcParamsForAllClients() const {
    return PrepareRpcParamsForClients(Network() ? Network()->ConnectedClientsIds() : std::vector<ClientId>());
}

void NetworkGameManager::OnConnectionApproval(const ConnectionApprovalRequest& request,
                                              ConnectionApprovalResponse& response) {
    const ClientId clientId = request.ClientNetworkId;
    DebugLog("OnConnectionApproval for client:{0} with payload:{1}", clientId, request.Payload);
    // Every early return below leaves this default response in place; approval is written only at
    // the end.
    response = {};

    const std::optional<Json> payload = ParsePayload(request.Payload);
    // A bad payload or a missing account entry both give a null value, which the object test below
    // turns away.
    const Json details = payload ? payload->value(TarvoKey::AccountPayload, Json()) : Json();
    if (!details.is_object()) {
        Log::Warning("Connection Rejected. No player details for clientId:{0}.", clientId);
        return;
    }
    const std::optional<std::string> playerId = ClaimedPlayerId(request, details);
    if (!playerId)
        return;

    const auto session = SessionManager::Singleton();
    // A host takes any player who passes the id checks, while a dedicated server also needs the
    // player to be listed in PlayersPayloadMap beforehand.
    if (!IsHost() && !session->PlayersPayloadMap.contains(*playerId)) {
        Log::Warning("Connection Rejected. No Matchmaker payload details for player:{0}.", *playerId);
        return;
    }
    // Linking can disconnect an older client, so it waits until nothing further can reject this
    // one.
    LinkApprovedPlayer(*playerId, clientId);
    // On a host the details come from the joining client itself; a dedicated server keeps the ones
    // it already holds.
    if (IsHost())
        session->SetPayloadDetailsForPlayer(*playerId, details, false);
    response = {.Approved = true, .CreatePlayerObject = true};
}

std::optional<Json> NetworkGameManager::ParsePayload(const std::string& payload) {
    // The text comes from the client, so a parse error becomes none and ends in a rejection
    // instead of escaping from the approval handler.
    try {
        Json json = ParseJson(payload);
        return json.is_object() ? std::optional<Json>(std::in_place, std::move(json)) : std::nullopt;
    } catch (const JsonException&) {
        return std::nullopt;
    }
}

std::optional<std::string> NetworkGameManager::ClaimedPlayerId(const ConnectionApprovalRequest& request,
                                                               const Json& details) const {
    const ClientId clientId = request.ClientNetworkId;
    const auto reject = [&](const char* why) {
        Log::Warning("Connection Rejected. The player id of clientId:{0} {1}.", clientId, why);
        return std::nullopt;
    };

    // A missing id reads as null and gets a generated name below, but an id of another kind, such
    // as the number 42, is rejected and not converted.
    const Json id = details.value(TarvoKey::PlayerId, Json());
    if (!id.is_null() && !id.is_string())
        return reject("is not text");
    std::string playerId = id.is_string() ? id.get<std::string>() : "";
    // Client 7 without an id, or with an empty one, becomes Player_7. The generated name still has
    // to pass the checks that follow.
    if (playerId.empty())
        playerId = fmt::format("Player_{}", clientId);

    // Applies when the transport supplies an identity. Even a generated name is then refused
    // unless it equals that identity.
    if (request.VerifiedIdentity && request.VerifiedIdentity != playerId)
        return reject("is not the one it signed in with");
    // Without this, linking would treat the host's own client as the older connection and
    // disconnect it.
    if (clientId != ServerClientId && LinkedClient(playerId) == ServerClientId)
        return reject("is the host's");
    return playerId;
}

void NetworkGameManager::LinkApprovedPlayer(const std::string& playerId, ClientId clientId) {
    // Reads the old link before it is replaced. If a player linked to client 3 is approved again
    // as client 5, client 3 is disconnected; a repeat approval of client 3 disconnects nobody.
    if (const auto older = LinkedClient(playerId); older && older != clientId)
        Network()->DisconnectClient(*older);
    SessionManager::Singleton()->LinkPlayerIdAndNetworkId(playerId, clientId);
}

std::optional<ClientId> NetworkGameManager::LinkedClient(const std::string& playerId) {
    const auto& links = SessionManager::Singleton()->PlayerNetworkIdMap();
    const auto found = links.find(playerId);
    return found != links.end() ? std::optional(found->second) : std::nullopt;
}

void NetworkGameManager::OnClientConnected(ClientId clientId) {
    DebugLog("OnClientConnect, clientId: {0}.", clientId);
    // LoadLevel reaches only those connected at the time, so a latecomer gets the current key
    // here. Before the first level there is nothing to send.
    if (IsServer() && !CurrentLevelName.empty())
        SendLoadLevelRpc(CurrentLevelName, PrepareRpcParamsForClient(clientId));
}

void NetworkGameManager::OnClientDisconnected(ClientId clientId) {
    DebugLog("OnClientDisconnected, client:{0}", clientId);
}

void NetworkGameManager::OnTransportEventServer(TransportEventType eventType, ClientId clientId) {
    const char* name = eventType == TransportEventType::Connect ? "Connect" : "Disconnect";
    DebugLog("OnTransportEventServer, eventType:{0}, clientId:{1}", name, clientId);
}

void NetworkGameManager::OnServerStarted() {
    DebugLog("OnServerStarted.");
}

void NetworkGameManager::OnRoundTripProbe(RpcSender sender) {
    Log::Info("Server received EstablishClientRTTRpc");
    ResponseToEstablishClientRTTRpc(PrepareRpcParamsForClient(sender.Id));
}

void NetworkGameManager::OnRoundTripAnswer() {
    // The answer carries no time of its own. The figure is the network manager's, turned from
    // milliseconds into seconds, so 85 is logged as 0.085.
    Log::Info("Client received ResponseToEstablishClientRTTRpc, RTT:{0}",
              static_cast<float>(Network()->RoundTripMilliseconds()) / 1000);
}

void NetworkGameManager::OnKickOffTickSent(int tick) {
    DebugLog("Client got Kick Off Play Tick: {0}", tick);
    SetKickOffPlayTick(tick);
}

void NetworkGameManager::OnLevelSent(const std::optional<std::string>& levelKey) {
    DebugLog("Client got load level with Key: {0}", levelKey.value_or(""));
    // Calls the virtual method, so an override's loading runs on guests too; the base part only
    // notes the key there.
    LoadLevel(levelKey.value_or(""));
}

void NetworkGameManager::OnLevelReported(RpcSender sender) {
    DebugLog("Server got client loaded level, clientId {0}.", sender.Id);
    ClientLoadedLevelEvent.Raise(GetPlayerComponent(sender.Id));
}

} // namespace pw

#include "moc_NetworkGameManager.cpp"
