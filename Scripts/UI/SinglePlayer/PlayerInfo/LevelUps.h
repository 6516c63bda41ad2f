#pragma once

#include "Scripts/UI/SinglePlayer/UIAnimationState.h"

#include <functional>

/// What the main menu's other presentations need of the level-up sequence, which sets both.
namespace pw::LevelUps {

inline std::function<UIAnimationState()> AnimationState = [] { return UIAnimationState::Idle; };
/// Leaves for the level-up scene if any level-ups are waiting.
inline std::function<bool()> TryNavigateToScene = [] { return false; };

} // namespace pw::LevelUps
