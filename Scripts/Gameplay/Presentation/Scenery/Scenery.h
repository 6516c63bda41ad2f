#pragma once

#include "Scripts/Gameplay/Presentation/Scenery/Skyline.h"
#include "Scripts/Gameplay/Presentation/Scenery/WorldTheme.h"

namespace pw {

/// Adds the theme's sky, sun, clouds, three layers of landscape and weather below `parent`, which must lie at the
/// origin. They follow the main camera, and are framed as drawn when that is at `restingView`.
/// Each `outlook` shifts the layers differently, so that no two holes look out on the same view.
void AddScenery(SceneObject& parent, const WorldTheme& theme, Vec2 restingView, int outlook = 0, Skyline skyline = {});

} // namespace pw
