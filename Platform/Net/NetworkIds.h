#pragma once

#include <cstdint>
#include <limits>

namespace pw {

/// A peer of one session. Guests count up from 1, and an id is never used twice.
using ClientId = std::uint64_t;
inline constexpr ClientId ServerClientId = 0;
inline constexpr ClientId NoClientId = std::numeric_limits<ClientId>::max();

/// A spawned object of one session, counting up from 1.
using ObjectId = std::uint64_t;
inline constexpr ObjectId NoObjectId = 0;

} // namespace pw
