#pragma once

#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"

namespace pw {

class HoleStatement;

/// Takes the motion (`move`, `turn`, `spin`, `wait`) off the end of a statement, if it has one. The pivot is left to
/// the caller.
std::optional<GroupDefinition> TakeMotion(HoleStatement& statement);

} // namespace pw
