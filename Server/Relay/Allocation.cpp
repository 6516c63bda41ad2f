/*
 * Converts seats to and from the bytes that a peer presents, and creates the allocations whose
 * secret signs them. Read and Write must agree on the layout: one byte of role, eight of expiry,
 * then the account id.
 */
#include "Server/Relay/Allocation.h"

#include "Server/Common/Secrets.h"

#include <cstring>

namespace pw::server {

std::optional<Seat> Seat::Read(relay::ByteView connectionData) {
    constexpr size_t accountIdOffset = 1 + sizeof ExpiresAt;
    // Nine bytes or fewer leave no account id and are refused.
    if (connectionData.size() <= accountIdOffset)
        return std::nullopt;
    Seat seat{.IsHost = connectionData[0] != 0,
              .AccountId = {connectionData.begin() + accountIdOffset, connectionData.end()}};
    // Copied because the expiry starts at an odd offset, where it may not be read directly as an
    // integer.
    std::memcpy(&seat.ExpiresAt, &connectionData[1], sizeof ExpiresAt);
    return seat;
}

relay::Bytes Seat::Write() const {
    const std::uint8_t role[]{IsHost};
    const auto expiry = std::bit_cast<std::array<std::uint8_t, sizeof ExpiresAt>>(ExpiresAt);
    return relay::Concatenate({role, expiry, BytesOf(AccountId)});
}

Allocation Allocation::Create() {
    Allocation allocation{.Secret = NewToken()};
    FillAtRandom(allocation.Id);
    return allocation;
}

relay::Signature Allocation::KeyFor(relay::ByteView connectionData) const {
    return relay::Sign(BytesOf(Secret), connectionData);
}

} // namespace pw::server
