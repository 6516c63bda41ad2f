/*
 * Takes the server's guests from the transport's connect event to the end of their connection. A
 * peer gets a client id and must send a Hello; once approved it can call and be called, and the
 * next Flush sends it a welcome with the whole current state. A dropped guest moves at once from
 * _guests to _leaving, and Flush sends its last messages before disconnecting it. Listeners and
 * hooks may drop clients midway, so OnHello looks the guest up again after running them.
 */
#include "Platform/Net/Session/ServerSession.h"

#include "Platform/Core/Log.h"

namespace pw {

namespace {

constexpr double HelloTimeoutSeconds = 10;
constexpr int MaxLoggedDropsPerGuest = 10;

} // namespace

ServerSession::ServerSession(NetworkManager& manager, std::shared_ptr<Transport> transport, bool isHost)
    : NetworkSession(manager, std::move(transport)), _isHost(isHost) {}

// The host is approved before anything spawns, so a refusal leaves no objects behind.
// ServerStartedEvent comes after the scene's objects and the host's player, and before the host's
// ClientConnectedEvent.
bool ServerSession::Start() {
    ConnectionApprovalResponse response;
    if (_isHost) {
        response = Approve({ServerClientId, _manager.ConnectionData});
        if (!response.Approved) {
            Log::Error("The host's own client was refused: \"{0}\".", response.Reason);
            return false;
        }
    }

    for (NetworkObject* object : Replicator::UnspawnedSceneObjects())
        SpawnObject(*object, ServerClientId, false);
    SpawnPlayer(ServerClientId, response);

    LogExceptions([&] { _manager.ServerStartedEvent.Raise(); });
    if (_isHost)
        LogExceptions([&] { _manager.ClientConnectedEvent.Raise(ServerClientId); });
    return true;
}

std::vector<ClientId> ServerSession::ConnectedClientsIds() const {
    std::vector<ClientId> ids;
    if (_isHost)
        ids.push_back(ServerClientId);
    for (const auto& [id, guest] : _guests) {
        if (guest.Progress != Stage::AwaitingHello)
            ids.push_back(id);
    }
    return ids;
}

bool ServerSession::IsClientConnected(ClientId client) const {
    if (client == ServerClientId)
        return _isHost;
    const auto found = _guests.find(client);
    return found != _guests.end() && found->second.Progress != Stage::AwaitingHello;
}

// Finds nothing for a guest in _leaving, so whatever its peer still sends before the connection
// ends is ignored.
std::optional<ClientId> ServerSession::FindClient(PeerId peer) const {
    const auto found = std::ranges::find(_guests, peer, [](const auto& entry) { return entry.second.Peer; });
    return found != _guests.end() ? std::optional(found->first) : std::nullopt;
}

void ServerSession::OnConnected(PeerId peer) {
    const ClientId client = ++_lastClientId;
    _guests[client] = {.Peer = peer, .ConnectedAt = Now()};
    _manager.TransportConnectionEvent.Raise(TransportEventType::Connect, client);
}

void ServerSession::OnDisconnected(PeerId peer) {
    if (const auto client = FindClient(peer)) {
        // Raised while the client is still in _guests and can be queried. If a listener drops the
        // client itself, the call below does nothing.
        LogExceptions([&] { _manager.TransportConnectionEvent.Raise(TransportEventType::Disconnect, *client); });
        DisconnectClient(*client, {});
    }
}

void ServerSession::OnMessage(PeerId peer, MessageType type, ByteReader& message) {
    const auto client = FindClient(peer);
    if (!client)
        return;
    if (message.Remaining() > NetworkManager::MaxGuestMessageSize)
        throw WireError("The message is too large.");

    // Approval splits the protocol: Hello is accepted only before it, Ping and Call only after it,
    // so a second Hello is refused too.
    const bool isApproved = IsClientConnected(*client);
    if (type == MessageType::Hello && !isApproved)
        OnHello(*client, peer, message);
    else if (type == MessageType::Ping && isApproved)
        OnPing(peer, message);
    else if (type == MessageType::Call && isApproved)
        _objects.ReceiveCall(message, *client);
    else
        throw WireError("A guest may not send this message.");
}

void ServerSession::OnMalformed(PeerId peer, const WireError& error) {
    const auto client = FindClient(peer);
    if (!client)
        return;
    // Drops 1 to 10 are logged, later ones only counted. An approved guest survives a malformed
    // message; one still awaiting its Hello is let go at the first.
    if (++_guests.at(*client).DroppedMessages <= MaxLoggedDropsPerGuest)
        Log::Warning("Dropped a message from client {0}: {1}", *client, error.what());
    if (!IsClientConnected(*client))
        DisconnectClient(*client, {});
}

void ServerSession::OnHello(ClientId client, PeerId peer, ByteReader& message) {
    if (message.ReadFixed<std::uint32_t>() != Fingerprint(_manager)) {
        Log::Warning("Refused client {0}: it runs another version of the game.", client);
        DisconnectClient(client, NetworkManager::VersionMismatchReason);
        return;
    }
    const ByteView payload = message.ReadBlock();
    message.ExpectEnd();

    const auto response = Approve({client, {payload.begin(), payload.end()}, _transport->VerifiedIdentity(peer)});
    if (!response.Approved)
        DisconnectClient(client, response.Reason);
    // Covers a refusal as well as an approval handler that dropped the client itself; at() below
    // would throw for either.
    if (!_guests.contains(client))
        return;

    // Set before the spawn, so that spawn hooks find the client connected. BroadcastState still
    // skips it, and the player reaches it in the welcome.
    _guests.at(client).Progress = Stage::Approved;
    SpawnPlayer(client, response);
    if (IsClientConnected(client))
        _manager.ClientConnectedEvent.Raise(client);
}

void ServerSession::OnPing(PeerId peer, ByteReader& message) {
    const auto guestTime = message.Read<std::uint32_t>();
    message.ExpectEnd();
    SendUnreliable(peer, StartMessage(MessageType::Pong, guestTime, ToMilliseconds(_manager.ServerTime().Time)));
}

ConnectionApprovalResponse ServerSession::Approve(const ConnectionApprovalRequest& request) {
    if (!_manager.ConnectionApprovalEvent.HasListeners())
        return {.Approved = true, .CreatePlayerObject = true};
    try {
        ConnectionApprovalResponse response;
        _manager.ConnectionApprovalEvent.Raise(request, response);
        return response;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return {};
    }
}

void ServerSession::SpawnPlayer(ClientId client, const ConnectionApprovalResponse& response) {
    const Template source = response.PlayerTemplate.value_or(_manager.PlayerTemplate);
    if (response.CreatePlayerObject && source.IsSet())
        Spawn(source, client, true);
}

void ServerSession::DisconnectClient(ClientId client, const std::string& reason) {
    // Extracting first makes a nested or repeated call for this client do nothing and keeps later
    // broadcasts away from it.
    auto entry = _guests.extract(client);
    if (!entry)
        return;

    Guest& guest = _leaving.emplace_back(std::move(entry.mapped()));
    // Calls queued since approval may concern objects that only the welcome would have introduced,
    // so they go unsent without it.
    if (guest.Progress != Stage::Welcomed)
        guest.Messages.clear();
    if (!reason.empty())
        guest.Messages.push_back(Share(StartMessage(MessageType::Farewell, reason).Take()));

    if (guest.Progress != Stage::AwaitingHello) {
        // The guest reference must not be used after this: a listener or hook may drop another
        // client, and a growing _leaving moves its elements.
        LogExceptions([&] { _manager.ClientDisconnectedEvent.Raise(client); });
        ReleaseObjectsOf(client);
    }
}

void ServerSession::ReleaseObjectsOf(ClientId client) {
    // The player goes first: its despawn hook decides about the things it controlled.
    if (NetworkObject* player = _objects.FindPlayer(client))
        Despawn(*player);

    // A copied list lets hooks despawn objects during the loop; the test below skips those gone,
    // unspawned or handed to another owner meanwhile.
    for (const Ref<NetworkObject>& object : _objects.All()) {
        if (!object || !object->IsSpawned() || object->OwnerClientId() != client)
            continue;
        if (object->DontDestroyWithOwner)
            ChangeOwnership(*object, ServerClientId);
        else
            Despawn(*object);
    }
}

void ServerSession::DropSilentGuests() {
    for (auto next = _guests.begin(); next != _guests.end();) {
        // The iterator moves on before DisconnectClient extracts the entry. No event or hook runs
        // for a guest without a Hello, so nothing else leaves the map meanwhile.
        const auto& [id, guest] = *next++;
        if (guest.Progress == Stage::AwaitingHello && Now() - guest.ConnectedAt > HelloTimeoutSeconds)
            DisconnectClient(id, {});
    }
}

void ServerSession::DisconnectAll() {
    for (auto& [id, guest] : std::exchange(_guests, {})) {
        if (guest.Progress != Stage::Welcomed)
            guest.Messages.clear();
        _leaving.push_back(std::move(guest));
    }
}

void ServerSession::Flush() {
    // Spawn messages lie empty in the outboxes until sealed, so sealing precedes all sending.
    while (!_pendingSpawns.empty())
        SealSpawn(_pendingSpawns.begin()->first);
    if (!_transport)
        return;

    DropSilentGuests();
    for (auto& [id, guest] : _guests) {
        if (guest.Progress == Stage::Approved) {
            // Calls queued since approval must wait behind the welcome: an outbox of [call]
            // becomes [welcome, call]. State changes were never queued for this guest, as the
            // welcome contains them.
            guest.Messages.insert(guest.Messages.begin(), Share(WelcomeMessage(id)));
            guest.Progress = Stage::Welcomed;
        }
        SendAndClear(guest.Peer, guest.Messages);
    }
    for (Guest& guest : std::exchange(_leaving, {})) {
        SendAndClear(guest.Peer, guest.Messages);
        _transport->Disconnect(guest.Peer);
    }
    _transport->Flush();
}

Bytes ServerSession::WelcomeMessage(ClientId client) const {
    const auto objects = _objects.All();
    ByteWriter message =
        StartMessage(MessageType::Welcome, client, ToMilliseconds(_manager.ServerTime().Time), objects.size());
    for (const Ref<NetworkObject>& object : objects)
        Replicator::WriteSpawn(message, *object);
    return message.Take();
}

} // namespace pw
