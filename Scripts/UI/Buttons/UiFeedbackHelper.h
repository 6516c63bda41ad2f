#pragma once

#include "Platform/Tween/Tween.h"

namespace pw {

class LayoutElement;
class SceneObject;

/// The movements that buttons, tabs and badges share. Each is already playing, and has `target` as its target.
namespace UiFeedbackHelper {

Sequence CreatePressSequence(SceneObject* target, Vec2 baseScale);
Sequence CreateReleaseSequence(SceneObject* target, Vec2 baseScale);
Sequence CreateClickSequence(SceneObject* target, Vec2 baseScale);
Sequence CreateLockedShakeSequence(SceneObject* target, Vec2 baseScale);

/// A tab of the main menu slides out, or back. Positions are anchored; the callback comes as the tab starts to move.
Sequence CreateNavigationButtonActiveSequence(SceneObject* target, SceneObject* iconTarget,
                                              LayoutElement* layoutElement, Vec2 baseButtonPosition,
                                              Vec2 baseIconPosition, std::function<void()> assetSwapCallback = {});
Sequence CreateNavigationButtonInactiveSequence(SceneObject* target, SceneObject* iconTarget,
                                                LayoutElement* layoutElement, Vec2 baseButtonPosition,
                                                Vec2 baseIconPosition, std::function<void()> assetSwapCallback = {});

/// Hops every few seconds, for ever.
Sequence CreateNotificationBadgeSequence(SceneObject* target, Vec2 baseScale);

} // namespace UiFeedbackHelper

} // namespace pw
