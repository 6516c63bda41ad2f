#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

/// What a game and the relay say to each other, over an ENet connection of one channel. See docs/relay.md.
namespace pw::relay {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The relay's name for one of a lobby's guests.
using GuestId = std::uint16_t;
using AllocationId = std::array<std::uint8_t, 16>;
/// A key, or what one makes of a message.
using Signature = std::array<std::uint8_t, 32>;

/// A message is its type, a guest id, and the body named here. The id is used only between relay and host.
enum class MessageType : std::uint8_t {
    /// From the relay, first of all: random bytes.
    Challenge,
    /// The answer: a `Proof`.
    Proof,
    /// To the host: the guest's account id. To the guest: nothing; it has reached the host.
    Joined,
    /// From the host: let this guest go, once it has been sent everything. To the host: the guest is gone.
    Left,
    /// A packet of the game's, forwarded as reliably as it came.
    Data,
};

inline constexpr std::size_t HeaderSize = 3;
inline constexpr std::size_t MaxMessageSize = 256 * 1024;

struct Message {
    MessageType Type = MessageType::Data;
    GuestId Guest = 0;
    ByteView Body;

    /// The body points into `packet`. None if that is no message.
    static std::optional<Message> Read(ByteView packet);
    Bytes Write() const;
};

/// Shows that a peer holds the key that goes with its connection data, which never crosses this connection.
struct Proof {
    AllocationId Allocation{};
    Signature SignedChallenge{};
    ByteView ConnectionData;

    static std::optional<Proof> Read(ByteView body);
    Bytes Write() const;
};

/// HMAC-SHA-256.
Signature Sign(ByteView key, ByteView message);
/// In constant time.
bool IsSignedBy(ByteView key, ByteView message, const Signature& signature);

Bytes Concatenate(std::initializer_list<ByteView> pieces);

} // namespace pw::relay
