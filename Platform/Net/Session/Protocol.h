#pragma once

#include "Platform/Net/Wire.h"

namespace pw {

/// Raise this with any change to a message, or to the variables and calls that a network component declares.
inline constexpr std::uint32_t ProtocolVersion = 1;

/// A packet is a run of messages, each a packed length, its type and the fields below. Times are milliseconds.
/// An address is an object id, a component's place in the object and a member's place in the component.
enum class MessageType : std::uint8_t {
    /// Guest: fingerprint, connection data as a block.
    Hello,
    /// Server: client id, server time, count, that many spawns.
    Welcome,
    /// Server: the reason.
    Farewell,
    /// Guest, unreliable: its own time.
    Ping,
    /// Server, unreliable: the guest's time again, server time.
    Pong,
    /// Server: object id, owner, whether it is a player, a flag and its template index or scene key, every variable.
    Spawn,
    /// Server: object id.
    Despawn,
    /// Server: object id, new owner.
    Owner,
    /// Server: address, the change.
    Variable,
    /// Either: address, the arguments.
    Call,
};

template <typename... Fields>
ByteWriter StartMessage(MessageType type, const Fields&... fields) {
    ByteWriter message;
    message.WriteFixed(static_cast<std::uint8_t>(type));
    (message.Write(fields), ...);
    return message;
}

inline std::uint32_t ToMilliseconds(double seconds) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(seconds * 1000 + 0.5));
}

inline double ToSeconds(std::uint32_t milliseconds) {
    return milliseconds / 1000.0;
}

} // namespace pw
