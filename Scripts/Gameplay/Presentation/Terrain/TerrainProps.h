#pragma once

#include "Scripts/Gameplay/Presentation/Scenery/WorldTheme.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"

namespace pw {

/// Dresses a piece's outline, below its `graphics` object: plants and stones on plain ground, bubbles and warning
/// signs at acid, drips under sticky ground. The same hole always looks the same.
void AddTerrainProps(SceneObject& graphics, const TerrainDefinition& piece, const HoleDefinition& hole,
                     const WorldTheme& theme);

} // namespace pw
