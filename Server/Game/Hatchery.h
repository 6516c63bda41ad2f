#pragma once

#include "Server/Game/Content.h"
#include "Server/Game/PartsPool.h"

#include <random>

namespace pw::server {

/// Draws a bird from the egg's odds. One part has the bird's rarity; the part odds decide the others.
/// The caller gives it its id.
Bird DrawBird(const Content& content, const EggRecipe& egg, const PartsPool& pool, std::mt19937_64& random);

} // namespace pw::server
