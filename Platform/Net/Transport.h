#pragma once

#include "Platform/Net/Wire.h"

namespace pw {

/// A transport's own name for one connection. It is never used twice.
using PeerId = std::uint64_t;

enum class Delivery {
    /// Arrives once and in order.
    Reliable,
    /// May be lost or overtaken, but never waits for a resend.
    Unreliable,
};

enum class TransportEventType {
    Data,
    Connect,
    /// The peer left, timed out or could not be reached.
    Disconnect,
    /// The transport itself stopped working.
    TransportFailure,
};

struct TransportEvent {
    TransportEventType Type = TransportEventType::Data;
    PeerId Peer = 0;
    Bytes Payload;
};

/// Carries packets between a server and its guests. No operation waits for the other side, and a transport can be
/// started again after `Close`.
class Transport {
public:
    static constexpr std::size_t MaxPacketSize = 1 << 20;

    virtual ~Transport() = default;

    /// Starts accepting guests; false when that is impossible.
    virtual bool Listen() = 0;
    /// Starts connecting to the server, which ends in a `Connect` or a `Disconnect`; false when it cannot even begin.
    virtual bool Connect() = 0;

    /// Does nothing for a peer that is gone.
    virtual void Send(PeerId peer, ByteView packet, Delivery delivery) = 0;
    /// Puts what `Send` queued on its way.
    virtual void Flush() = 0;
    /// The next thing that happened, if any. Resends and time-outs depend on this being called every frame.
    virtual std::optional<TransportEvent> Poll() = 0;

    /// Ends a connection once everything sent to it has arrived. Nothing more is reported about the peer.
    virtual void Disconnect(PeerId peer) = 0;
    /// Whether any connection is open or still ending.
    virtual bool HasConnections() const = 0;
    /// Drops every connection at once and frees the socket.
    virtual void Close() = 0;

    /// Who the peer is, if something other than the peer itself vouches for it.
    virtual std::optional<std::string> VerifiedIdentity(PeerId) const { return std::nullopt; }
};

} // namespace pw
