/*
 * Wraps an ENet host, turning its events into calls on a Listener and sending messages to numbered
 * slots. A slot is the peer's index in the host's table, so Send, Disconnect and Drop can find the
 * peer by it. The bytes of a sent packet count towards its slot's backlog until the packet is
 * destroyed.
 */
#include "Server/Relay/RelaySocket.h"

#include "Platform/Relay/RepeatWaits.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <cstring>

namespace pw::server {
namespace {

constexpr enet_uint32 SilenceTimeoutMs = 10'000;
constexpr enet_uint32 KeepAliveIntervalMs = 1'000;
constexpr int SocketBufferSize = 4 << 20;

ENetHost* Bind(const RelayOptions& options) {
    ENetAddress address{.port = options.Port};
    if (enet_initialize() != 0 || enet_address_set_host_ip(&address, options.Address.c_str()) != 0)
        throw std::runtime_error(
            fmt::format("The relay needs an IPv4 address, which {} is not. Give --relay-listen", options.Address));
    // One channel, and no bandwidth limit in either direction.
    if (ENetHost* host = enet_host_create(&address, RelaySocket::Capacity, 1, 0, 0))
        return host;
    throw std::runtime_error(
        fmt::format("Cannot relay on {} UDP port {}: {}", options.Address, options.Port, std::strerror(errno)));
}

// ENet calls this whenever it destroys a packet, delivered or not. The counter behind userData
// must therefore outlive the packet.
void LeaveBacklog(ENetPacket* packet) {
    *static_cast<std::size_t*>(packet->userData) -= packet->dataLength;
}

} // namespace

RelaySocket::RelaySocket(const RelayOptions& options) : _host(Bind(options), enet_host_destroy) {
    _host->duplicatePeers = options.MostConnectionsPerAddress;
    _host->maximumPacketSize = relay::MaxMessageSize;
    _host->maximumWaitingData = 2 * relay::MaxMessageSize;
    enet_socket_set_option(_host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferSize);
    enet_socket_set_option(_host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferSize);
    // Both ends have to use the same compression, so a client without the range coder could not be
    // understood.
    enet_host_compress_with_range_coder(_host.get());
}

std::uint16_t RelaySocket::Port() const {
    return _host->address.port;
}

// Servicing looks at every connection, so all that one pass has read is handled before the next.
void RelaySocket::Service(Listener& listener, std::chrono::milliseconds patience) {
    ENetEvent event;
    // A wait that runs over by as much as this is harmless, and a pass looks at every slot.
    if (const auto now = std::chrono::steady_clock::now(); now - _lastBounded >= std::chrono::milliseconds(50)) {
        BoundRepeatWaits(*_host);
        _lastBounded = now;
    }
    // Anybody can cause an error, with one oversized datagram.
    if (enet_host_service(_host.get(), &event, static_cast<enet_uint32>(patience.count())) > 0)
        Report(listener, event);
    // The call above waits for the first event. This one takes the rest that are already queued,
    // without waiting or reading the socket again.
    while (enet_host_check_events(_host.get(), &event) > 0)
        Report(listener, event);
}

void RelaySocket::Report(Listener& listener, const ENetEvent& event) {
    const Slot slot = event.peer->incomingPeerID;
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        // A received packet belongs to the receiver, and is freed here even if the listener
        // throws. The listener gets a view of its bytes, so it must copy what it wants to keep.
        const std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)> packet(event.packet, enet_packet_destroy);
        listener.OnReceived(slot, {packet->data, packet->dataLength}, packet->flags & ENET_PACKET_FLAG_RELIABLE);
    } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
        // With the shortest and longest timeout equal, a peer that acknowledges nothing is given
        // up after ten seconds.
        enet_peer_timeout(event.peer, 0, SilenceTimeoutMs, SilenceTimeoutMs);
        // Pings need an acknowledgement, so even a connection with nothing to say shows within
        // that time whether it is alive.
        enet_peer_ping_interval(event.peer, KeepAliveIntervalMs);
        listener.OnConnected(slot);
    } else {
        listener.OnDisconnected(slot);
    }
}

void RelaySocket::Send(Slot slot, const relay::Message& message, bool isReliable) {
    const relay::Bytes bytes = message.Write();
    const auto flags = isReliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet)
        return;
    // Added before sending, because destroying the packet takes the same bytes off again. If the
    // send fails, the packet is still ours, and destroying it brings the backlog back to where it
    // was.
    _backlogs[slot] += bytes.size();
    packet->userData = &_backlogs[slot];
    packet->freeCallback = LeaveBacklog;
    if (enet_peer_send(&_host->peers[slot], 0, packet) != 0)
        enet_packet_destroy(packet);
}

void RelaySocket::Disconnect(Slot slot) {
    // Waits until the packets already queued for the peer have been sent.
    enet_peer_disconnect_later(&_host->peers[slot], 0);
}

void RelaySocket::Drop(Slot slot) {
    // Discards what is queued and raises no disconnect event, so the listener does not hear of it.
    enet_peer_disconnect_now(&_host->peers[slot], 0);
}

} // namespace pw::server
