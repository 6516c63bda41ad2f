#pragma once

#include "Platform/Scene/WorldObject.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"

namespace pw {

/// Makes a hole's objects, colliders and nodes under `parent`, or else at the root of the active scene. The root that
/// it returns carries the `LevelManager`. Terrain ids are global, so any earlier hole must have been destroyed.
WorldObject& BuildHole(std::shared_ptr<const HoleDefinition> hole, SceneObject* parent = nullptr);

} // namespace pw
