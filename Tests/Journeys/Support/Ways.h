#pragma once

#include <string>

namespace pw {

class DrivenGame;

enum class Cup { Real, Ghost };

/// Flies a hole that is loading, or has just started, into the cup by touch, along the way stored beside it.
/// Needs the stepped clock; a hole with moving parts must be the first of the match, or just restarted.
/// Throws if there is no such way, or if it misses.
void FinishHole(DrivenGame& game, const std::string& levelKey, Cup cup = Cup::Real);

} // namespace pw
