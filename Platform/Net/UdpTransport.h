#pragma once

#include "Platform/Net/Transport.h"

#include <map>
#include <memory>

struct _ENetHost;
struct _ENetPeer;

namespace pw {

/// A direct connection over UDP and IPv4.
class UdpTransport final : public Transport {
public:
    /// A server binds exactly this address (port 0 takes any free port); a guest connects to it.
    UdpTransport(std::string address, std::uint16_t port, std::size_t maxConnections = 32);
    ~UdpTransport() override;

    const std::string& Address() const { return _address; }
    /// After `Listen`, the port that was bound.
    std::uint16_t Port() const { return _port; }

    bool Listen() override;
    bool Connect() override;
    void Send(PeerId peer, ByteView packet, Delivery delivery) override;
    void Flush() override;
    std::optional<TransportEvent> Poll() override;
    void Disconnect(PeerId peer) override;
    bool HasConnections() const override;
    void Close() override;

private:
    bool Adopt(_ENetHost* host);
    PeerId Track(_ENetPeer& peer);
    void Forget(_ENetPeer& peer);

    std::string _address;
    std::uint16_t _port;
    std::size_t _maxConnections;
    std::unique_ptr<_ENetHost, void (*)(_ENetHost*)> _host;
    std::map<PeerId, _ENetPeer*> _peers;
    PeerId _lastPeerId = 0;
};

} // namespace pw
