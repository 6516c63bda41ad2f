#pragma once

namespace pw {

/// How far one of the main menu's presentations has got. They take turns by waiting for those that come first: the
/// superstar announcement, the count-ups, the level-up scene, and last the course tiles.
enum class UIAnimationState { Idle, Queued, Running };

namespace UIAnimationStateExtensions {

constexpr bool IsBusy(UIAnimationState state) {
    return state != UIAnimationState::Idle;
}

} // namespace UIAnimationStateExtensions

using UIAnimationStateExtensions::IsBusy;

} // namespace pw
