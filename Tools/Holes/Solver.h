#pragma once

#include "Tools/Holes/Way.h"

namespace pw::holes {

struct SearchOptions {
    /// How many birds are kept after each flap; time grows in proportion.
    int Width = 36;
    std::uint32_t Seed = 1;
};

/// Searches the real simulation for a way to `goal` in few flaps, and of those for one that forgives sloppy timing.
/// Empty if none is found.
Way FindWay(const std::shared_ptr<const HoleDefinition>& hole, Ending goal, SearchOptions options);

} // namespace pw::holes
