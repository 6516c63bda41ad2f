#pragma once

#include "Platform/Scene/Template.h"

namespace pw::BirdEffect {

/// Puts a burst of particles or a sound into the world, where it plays and then removes itself.
/// Gives none for a template that is not set.
SceneObject* Spawn(const Template& effect, Vec2 position);

} // namespace pw::BirdEffect
