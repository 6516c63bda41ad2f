#pragma once

#include <cstdint>

namespace pw {

enum class SkimmoGameModeType : std::int32_t { SinglePlayer, FriendlyMatch };

/// The rule set that decides who wins a hole.
enum class SkimmoGameType : std::int32_t { Race, LowestFlaps };

} // namespace pw
