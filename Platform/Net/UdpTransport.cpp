/*
 * Carries packets over ENet, translating between its peers and the PeerIds of the interface.
 * Listen or Connect opens the host; Send queues, Flush sends, and Poll receives, resends and hands
 * out at most one event per call. A peer's id lives both in _peers and in the ENet peer's data
 * field, where null means untracked. Track and Forget keep the two in step, and events of a
 * forgotten peer are swallowed.
 */
#include "Platform/Net/UdpTransport.h"

#include "Platform/Core/Log.h"
#include "Platform/Relay/RepeatWaits.h"

#include <enet/enet.h>

#include <cerrno>

namespace pw {

namespace {

constexpr std::size_t ChannelCount = 1;
constexpr enet_uint32 ConnectTimeoutMs = 7'000;
constexpr enet_uint32 SilenceTimeoutMs = 10'000;
// ENet's pings are reliable, so an unanswered one reveals a silent peer even when the game sends
// nothing.
constexpr enet_uint32 KeepAliveIntervalMs = 1'000;
// Bounds one Poll when errors or events of untracked peers keep coming; the next call carries on.
constexpr int MaxServiceCallsPerPoll = 64;

std::optional<ENetAddress> Resolve(const std::string& name, std::uint16_t port) {
    static const bool isInitialized = enet_initialize() == 0;
    ENetAddress address{.port = port};
    if (isInitialized && !name.empty() && enet_address_set_host(&address, name.c_str()) == 0)
        return address;
    Log::Error("\"{0}\" is not a network address.", name);
    return std::nullopt;
}

// Minimum and maximum time-out are equal, so a peer is dropped after about 10 seconds without
// acknowledgement, whatever the number of resends. ENet resets these settings when a peer slot is
// reused, hence the call for each new connection.
void Configure(ENetPeer& peer) {
    enet_peer_timeout(&peer, 0, SilenceTimeoutMs, SilenceTimeoutMs);
    enet_peer_ping_interval(&peer, KeepAliveIntervalMs);
    // The game sends far too little to congest a line, so jitter is no reason to hold anything back.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
}

/// 0 for a peer that is not tracked.
PeerId IdOf(const ENetPeer& peer) {
    return reinterpret_cast<std::uintptr_t>(peer.data);
}

Bytes TakePayload(ENetPacket* packet) {
    // A received packet belongs to the caller; the guard frees it even if the copy throws.
    const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> owned(packet, enet_packet_destroy);
    return Bytes(packet->data, packet->data + packet->dataLength);
}

} // namespace

UdpTransport::UdpTransport(std::string address, std::uint16_t port, std::size_t maxConnections)
    : _address(std::move(address)), _port(port), _maxConnections(maxConnections), _host(nullptr, enet_host_destroy) {}

UdpTransport::~UdpTransport() {
    Close();
}

bool UdpTransport::Listen() {
    Close();
    const auto address = Resolve(_address, _port);
    if (!address || !Adopt(enet_host_create(&*address, _maxConnections, ChannelCount, 0, 0)))
        return false;
    _port = _host->address.port;
    return true;
}

bool UdpTransport::Connect() {
    Close();
    const auto address = Resolve(_address, _port);
    if (!address || !Adopt(enet_host_create(nullptr, 1, ChannelCount, 0, 0)))
        return false;
    ENetPeer* server = enet_host_connect(_host.get(), &*address, ChannelCount, 0);
    if (!server) {
        Close();
        return false;
    }
    enet_peer_timeout(server, 0, ConnectTimeoutMs, ConnectTimeoutMs);
    // Tracked before the outcome is known, so that a failed attempt is reported as a Disconnect
    // with an id.
    Track(*server);
    return true;
}

bool UdpTransport::Adopt(ENetHost* host) {
    if (!host) {
        const std::string cause = std::strerror(errno);
        Log::Error("Could not open a socket for {0}:{1}: {2}.", _address, _port, cause);
        return false;
    }
    _host.reset(host);
    host->maximumPacketSize = MaxPacketSize;
    host->maximumWaitingData = 4 * MaxPacketSize;
    // Tick records and texts are about half zeros.
    enet_host_compress_with_range_coder(host);
    return true;
}

void UdpTransport::Send(PeerId peer, ByteView packet, Delivery delivery) {
    const auto found = _peers.find(peer);
    // ENet's range coder reads a byte even of an empty packet.
    if (found == _peers.end() || packet.empty())
        return;
    if (packet.size() > MaxPacketSize) {
        Log::Error("A packet of {0} bytes is too large to send.", packet.size());
        return;
    }
    // Unsequenced packets are handed out even when late. ENet sends one too large for a single
    // datagram as reliable fragments.
    const auto flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    ENetPacket* copy = enet_packet_create(packet.data(), packet.size(), flags);
    // ENet owns the packet only once enet_peer_send succeeds.
    if (copy && enet_peer_send(found->second, 0, copy) != 0)
        enet_packet_destroy(copy);
}

void UdpTransport::Flush() {
    if (_host)
        enet_host_flush(_host.get());
}

std::optional<TransportEvent> UdpTransport::Poll() {
    for (int call = 0; _host && call < MaxServiceCallsPerPoll; ++call) {
        ENetEvent event{};
        // A stale EBADF from an earlier call would otherwise pass for a failure of this one.
        errno = 0;
        // Hand out what has been received before touching the socket: a disconnect would discard it.
        int result = enet_host_check_events(_host.get(), &event);
        if (result == 0) {
            BoundRepeatWaits(*_host);
            result = enet_host_service(_host.get(), &event, 0);
        }
        if (result == 0)
            break;
        if (result < 0) {
            // One oversized datagram or unreachable peer is reported as an error too, and anybody can cause those.
            if (errno == EBADF || errno == ENOTSOCK)
                return TransportEvent{TransportEventType::TransportFailure};
            continue;
        }

        const PeerId id = IdOf(*event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            Configure(*event.peer);
            // A guest's own attempt was tracked in Connect; a peer arriving at a server gets its
            // id here.
            return TransportEvent{TransportEventType::Connect, id != 0 ? id : Track(*event.peer)};
        }
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // Taken before the id is checked, so a packet from a forgotten peer is freed too.
            Bytes payload = TakePayload(event.packet);
            if (id != 0)
                return TransportEvent{TransportEventType::Data, id, std::move(payload)};
        } else if (id != 0) {
            Forget(*event.peer);
            return TransportEvent{TransportEventType::Disconnect, id};
        }
    }
    return std::nullopt;
}

void UdpTransport::Disconnect(PeerId peer) {
    const auto found = _peers.find(peer);
    if (found == _peers.end())
        return;
    ENetPeer& connection = *found->second;
    // Forgotten first: the id is dead at once, while ENet still delivers what was queued.
    Forget(connection);
    enet_peer_disconnect_later(&connection, 0);
}

bool UdpTransport::HasConnections() const {
    // Asks ENet rather than _peers, which no longer holds the connections that are still ending.
    return _host && std::ranges::any_of(std::span(_host->peers, _host->peerCount), [](const ENetPeer& peer) {
               return peer.state != ENET_PEER_STATE_DISCONNECTED;
           });
}

void UdpTransport::Close() {
    if (!_host)
        return;
    for (ENetPeer& peer : std::span(_host->peers, _host->peerCount))
        enet_peer_disconnect_now(&peer, 0);
    // The pointers lead into the host's memory, so they go first. _lastPeerId is kept, so ids stay
    // unique across a restart.
    _peers.clear();
    _host.reset();
}

PeerId UdpTransport::Track(ENetPeer& peer) {
    peer.data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(++_lastPeerId));
    _peers[_lastPeerId] = &peer;
    return _lastPeerId;
}

void UdpTransport::Forget(ENetPeer& peer) {
    // Needs the id, so the field is cleared afterwards. Left set, it would give the slot's next
    // peer the old id.
    _peers.erase(IdOf(peer));
    peer.data = nullptr;
}

} // namespace pw
