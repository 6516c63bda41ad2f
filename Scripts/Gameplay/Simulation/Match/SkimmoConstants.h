#pragma once

namespace pw::SkimmoConstants {

/// Seconds that each bird adds to the wait between a match's end and the return to the lobby.
inline constexpr float ExtraReturnTimePerPlayer = 0.5f;

} // namespace pw::SkimmoConstants
