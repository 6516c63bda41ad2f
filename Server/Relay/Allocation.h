#pragma once

#include "Platform/Relay/RelayProtocol.h"

#include <string>

namespace pw::server {

/// Who a peer is, and until when it may connect. It travels as the peer's connection data.
struct Seat {
    bool IsHost = false;
    /// Unix seconds.
    std::int64_t ExpiresAt = 0;
    std::string AccountId;

    static std::optional<Seat> Read(relay::ByteView connectionData);
    relay::Bytes Write() const;
};

/// A lobby's place on a relay.
///
/// A peer's key is its seat, signed with the secret. So any server that reads the secret from the database can admit a
/// guest without telling the relay, and a peer that changes its seat no longer has the key to it.
struct Allocation {
    relay::AllocationId Id{};
    /// Never leaves the servers.
    std::string Secret;

    static Allocation Create();
    relay::Signature KeyFor(relay::ByteView connectionData) const;
};

} // namespace pw::server
