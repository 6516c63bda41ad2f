#pragma once

#include <cstdint>

struct _ENetHost;

namespace pw {

/// ENet doubles a reliable message's wait for its acknowledgement each time that it sends the message again, without
/// end, and lets the connection go as soon as one such wait has reached the silence limit, however much else the peer
/// acknowledged meanwhile. With ten seconds of patience on a quarter-second line that loses a tenth of its datagrams
/// each way, one message lost five times running ends a connection that still answers.
///
/// This keeps every wait to `LongestRepeatWaitMs`, or to the message's first wait where the line is slower than that,
/// so that a peer is let go only once it has acknowledged nothing for the whole limit. It changes only when this end
/// sends, never what it sends. Call it before each service of the host.
void BoundRepeatWaits(_ENetHost& host);

inline constexpr std::uint32_t LongestRepeatWaitMs = 1'000;

} // namespace pw
