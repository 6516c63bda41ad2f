/*
 * Runs a guest's side of a session. A connect queues a hello, the server's welcome brings the
 * client id, the clock and the existing objects, and from then on spawns, changes and calls are
 * applied as they arrive. Reliable messages gather in the outbox until Flush, which also sends the
 * pings whose pongs keep the clock in line. A farewell or a lost connection ends in Leave, which
 * stops the session and raises the disconnect event.
 */
#include "Platform/Net/Session/GuestSession.h"

#include "Platform/Core/Log.h"

namespace pw {

namespace {

// A burst of pings settles the clock before the first level has loaded; after that they only follow the line.
constexpr int SettlingPongs = 8;
constexpr double SettlingPingSeconds = 0.1;
constexpr double PingSeconds = 0.5;
// Caps the estimate taken from the welcome, but makes a pong be discarded.
constexpr double MaxRoundTripSeconds = 10;

} // namespace

GuestSession::GuestSession(NetworkManager& manager, std::shared_ptr<Transport> transport)
    : NetworkSession(manager, std::move(transport)) {}

void GuestSession::OnConnected(PeerId peer) {
    if (_server)
        return;
    _server = peer;
    _helloSentAt = Now();

    ByteWriter hello = StartMessage(MessageType::Hello);
    hello.WriteFixed(Fingerprint(_manager));
    const std::string& payload = _manager.ConnectionData;
    hello.WriteBlock({reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()});
    _outbox.push_back(Share(hello.Take()));
}

void GuestSession::OnDisconnected(PeerId peer) {
    // A disconnect before any connect means that the attempt itself failed, so it ends the session
    // too.
    if (!_server || _server == peer)
        Leave();
}

void GuestSession::Leave() {
    Stop();
    _manager.ClientDisconnectedEvent.Raise(_clientId);
}

void GuestSession::OnMessage(PeerId peer, MessageType type, ByteReader& message) {
    if (peer != _server)
        return;
    if (type == MessageType::Farewell) {
        _manager._disconnectReason = message.Read<std::string>();
        Leave();
    } else if (!IsWelcomed()) {
        if (type != MessageType::Welcome)
            throw WireError("The server did not begin with a welcome.");
        OnWelcome(message);
    } else if (type == MessageType::Pong) {
        OnPong(message);
    } else {
        OnObjectMessage(type, message);
    }
}

void GuestSession::OnMalformed(PeerId, const WireError& error) {
    Log::Warning("Dropped a message from the server: {0}", error.what());
    // Once welcomed, a guest loses just the bad message. Before that it has no id and no world to
    // go on with, so it leaves.
    if (!IsWelcomed())
        Leave();
}

void GuestSession::OnWelcome(ByteReader& message) {
    // Counted from when the hello was queued, so it includes the wait for the next Flush.
    const double roundTrip = std::min(Now() - _helloSentAt, MaxRoundTripSeconds);
    const auto clientId = message.Read<ClientId>();
    const double serverTime = ToSeconds(message.Read<std::uint32_t>());
    if (clientId == ServerClientId || clientId == NoClientId)
        throw WireError("The server gave this guest an impossible id.");

    _manager._time.StartAsGuest(serverTime, roundTrip);
    _manager._lastTick = NetworkTime::At(_manager._time.LocalTime(), _manager.TickRate).Tick;

    // Every object is read before the first hook runs, so a hook can find the others whatever
    // their order. The check in the second loop skips objects that an earlier hook destroyed.
    std::vector<Ref<NetworkObject>> objects;
    for (auto left = message.Read<std::size_t>(); left > 0; --left)
        objects.emplace_back(&_objects.ReadSpawn(message));
    message.ExpectEnd();

    // Set only after the whole message was read: an error above leaves the guest unwelcomed, and
    // OnMalformed then ends the session.
    _clientId = clientId;
    for (const Ref<NetworkObject>& object : objects) {
        if (object)
            Replicator::Announce(*object);
    }
    _manager.ClientConnectedEvent.Raise(_clientId);
}

void GuestSession::OnPong(ByteReader& message) {
    // Unsigned arithmetic carries the difference across the wrap of the millisecond count.
    const double roundTrip = ToSeconds(ToMilliseconds(Now()) - message.Read<std::uint32_t>());
    const double serverTime = ToSeconds(message.Read<std::uint32_t>());
    message.ExpectEnd();
    // A ping stamped 4294967290 and answered at 10 took 16 ms. A stamp 1 ms ahead of the clock
    // wraps to about 4294967 seconds and is discarded here.
    if (roundTrip > MaxRoundTripSeconds)
        return;
    _pongCount = std::min(_pongCount + 1, SettlingPongs);
    _manager._time.AddSample(serverTime, roundTrip);
}

void GuestSession::OnObjectMessage(MessageType type, ByteReader& message) {
    switch (type) {
    case MessageType::Spawn: Replicator::Announce(_objects.ReadSpawn(message)); break;
    case MessageType::Variable: _objects.ReceiveVariable(message); break;
    case MessageType::Call: _objects.ReceiveCall(message, ServerClientId); break;
    case MessageType::Despawn:
        // An id that is not in the table is ignored, not treated as an error.
        if (NetworkObject* object = _objects.Find(message.Read<ObjectId>()))
            Despawn(*object);
        break;
    case MessageType::Owner:
        if (NetworkObject* object = _objects.Find(message.Read<ObjectId>()))
            _objects.SetOwner(*object, message.Read<ClientId>());
        break;
    default: throw WireError("A server may not send this message.");
    }
}

void GuestSession::SendCall(const NetworkComponent& owner, const RpcBase& call, SendTo target, ByteView arguments,
                            const RpcParams&) {
    if (target != SendTo::Server) {
        Log::Error("{0} made a call that only the server may make.", owner.metaObject()->className());
        return;
    }
    // After DisconnectAll there is no server, so calls made by despawn hooks during End are
    // dropped.
    if (_server)
        _outbox.push_back(Share(CallMessage(owner, call, arguments)));
}

void GuestSession::Despawn(NetworkObject& object) {
    _objects.Remove(object);
}

void GuestSession::PingIfDue() {
    const double now = Now();
    if (!IsWelcomed() || now < _nextPingAt)
        return;
    // Pings go out at most every 0.1 seconds until eight pongs were accepted, then every 0.5
    // seconds.
    _nextPingAt = now + (_pongCount < SettlingPongs ? SettlingPingSeconds : PingSeconds);
    SendUnreliable(*_server, StartMessage(MessageType::Ping, ToMilliseconds(now)));
}

void GuestSession::Flush() {
    if (_server) {
        SendAndClear(*_server, _outbox);
        PingIfDue();
    }
    _transport->Flush();
}

void GuestSession::DisconnectAll() {
    // Emptying the member first makes the Flush that follows in End skip the outbox and the ping,
    // and send only what the transport holds.
    const std::optional<PeerId> server = std::exchange(_server, std::nullopt);
    if (!server) {
        // Without a server there may still be a connection attempt under way, which closing
        // abandons.
        _transport->Close();
        return;
    }
    SendAndClear(*server, _outbox);
    _transport->Disconnect(*server);
}

} // namespace pw
