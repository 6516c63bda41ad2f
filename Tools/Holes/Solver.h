#pragma once

#include "Tools/Holes/Way.h"

#include <limits>

namespace pw::holes {

struct SearchOptions {
    /// How many birds are kept after each flap; time grows in proportion.
    int Width = 36;
    std::uint32_t Seed = 1;
    /// What a known way scores. The search drops the birds that can no longer score lower, which leaves their room
    /// to the others, and ends once no round can.
    int ScoreToBeat = std::numeric_limits<int>::max();
};

/// Searches the real simulation for a way to `goal` in few flaps, and of those for one that forgives sloppy timing.
/// Empty if none is found.
Way FindWay(const std::shared_ptr<const HoleDefinition>& hole, Ending goal, SearchOptions options);

/// Flies `way` again `tries` times with other timing, now and then holding on through a change of the fingers or
/// letting go of a press, and returns the best that it finds: with a lower score, or as low and using the hole's idea
/// where `way` does not. `way` itself if nothing beats it.
Way Polish(const std::shared_ptr<const HoleDefinition>& hole, Ending goal, Way way, int tries, std::uint32_t seed);

} // namespace pw::holes
