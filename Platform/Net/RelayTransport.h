#pragma once

#include "Platform/Net/UdpTransport.h"
#include "Platform/Relay/RelayProtocol.h"

#include <set>

namespace pw {

/// What admits one peer to one lobby on the relay.
struct RelayPass {
    std::string Address;
    std::uint16_t Port = 0;
    Bytes AllocationId;
    Bytes ConnectionData;
    Bytes Key;
};

/// Connections through the relay, for peers that cannot reach each other. Host and guests alike keep one connection,
/// to the relay. Losing it is a transport failure for the host, and for a guest the loss of its server.
class RelayTransport final : public Transport {
public:
    /// `Listen` needs a host's pass, and `Connect` a guest's.
    explicit RelayTransport(RelayPass pass);

    bool Listen() override { return Open(true); }
    bool Connect() override { return Open(false); }
    void Send(PeerId peer, ByteView packet, Delivery delivery) override;
    void Flush() override { _link.Flush(); }
    std::optional<TransportEvent> Poll() override;
    void Disconnect(PeerId peer) override;
    bool HasConnections() const override;
    void Close() override;
    /// A guest's account id.
    std::optional<std::string> VerifiedIdentity(PeerId peer) const override;

private:
    struct Peer {
        relay::GuestId Guest = 0;
        std::string Identity;
    };

    bool Open(bool isHost);
    void SendToRelay(const relay::Message& message, Delivery delivery = Delivery::Reliable);
    std::optional<TransportEvent> OnLinkEvent(const TransportEvent& event);
    std::optional<TransportEvent> OnMessage(const relay::Message& message);
    void AnswerChallenge(ByteView challenge);
    TransportEvent OnLinkLost();
    std::optional<PeerId> FindPeer(relay::GuestId guest) const;

    RelayPass _pass;
    UdpTransport _link;
    /// The relay, as `_link` knows it.
    PeerId _relay = 0;
    bool _isHost = false;
    /// A host's guests, or a guest's host.
    std::map<PeerId, Peer> _peers;
    /// Guests that were let go, until the relay confirms it and with that everything sent before.
    std::set<relay::GuestId> _leaving;
    PeerId _lastPeerId = 0;
};

} // namespace pw
