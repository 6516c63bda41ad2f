/*
 * Builds the tween sequences for presses, locked controls, main menu tabs and notification badges.
 * Scales and tab positions are absolute targets worked out from the base values the caller passes,
 * so a movement begun halfway through another still ends where it should. The badge's hops and
 * tilts are relative instead, and cancel out.
 */
#include "Scripts/UI/Buttons/UiFeedbackHelper.h"

#include "Platform/Ui/Layout.h"
#include "Platform/Ui/UiTweens.h"

namespace pw {

namespace UiFeedbackHelper {
namespace {

constexpr float SquashTime = 0.08f;

/// Where a tab goes: first past its place, then to it. Offsets are along x, from the base positions.
struct TabMove {
    float Height;
    float Overshoot;
    float ButtonRest;
    float IconRest;
};

// Sizes the tab from 0 to 0.12 s, slides button and icon past their places until 0.24 s, and
// settles them by 0.34 s. With a button base x of 100, the active tab goes to -30 and rests at 35;
// the inactive one goes to 130 and rests at 100.
Sequence MoveTab(TabMove move, SceneObject* button, SceneObject* icon, LayoutElement* layoutElement, float buttonX,
                 float iconX, std::function<void()> assetSwapCallback) {
    constexpr float StepTime = 0.12f;
    constexpr float SettleTime = 0.1f;
    // A quick change of tabs can start this while the last movement still runs; left alive, the
    // two would pull the same objects to different places.
    Tweens::Kill(button);
    Tweens::Kill(icon);

    const Vec2 size(layoutElement->PreferredSize().X, move.Height);
    const Sequence sequence =
        Tweens::NewSequence(button)
            .Append(Tweens::PreferredSize(layoutElement, size, StepTime).SetEase(Ease::InSine))
            .Append(Tweens::MoveAnchoredX(button, buttonX + move.Overshoot, StepTime).SetEase(Ease::InSine))
            .Join(Tweens::MoveAnchoredX(icon, iconX + move.Overshoot, StepTime).SetEase(Ease::InSine))
            .Append(Tweens::MoveAnchoredX(button, buttonX + move.ButtonRest, SettleTime).SetEase(Ease::Linear))
            .Join(Tweens::MoveAnchoredX(icon, iconX + move.IconRest, SettleTime).SetEase(Ease::Linear));
    // An empty callback is not inserted. At StepTime the resize ends and the slide begins, so the
    // assets change between the two.
    if (assetSwapCallback)
        sequence.InsertCallback(StepTime, std::move(assetSwapCallback));
    return sequence;
}

} // namespace

Sequence CreatePressSequence(SceneObject* target, Vec2 baseScale) {
    return Tweens::NewSequence(target).Append(
        Tweens::Scale(target, baseScale * 0.9f, SquashTime).SetEase(Ease::Linear));
}

Sequence CreateReleaseSequence(SceneObject* target, Vec2 baseScale) {
    return Tweens::NewSequence(target).Append(Tweens::Scale(target, baseScale, 0.06f).SetEase(Ease::InSine));
}

// From a base of 1 the scale goes to 0.9 both ways, then 1.1 wide and 1 high, then 1.1 both ways,
// and back to 1, in 0.30 s.
Sequence CreateClickSequence(SceneObject* target, Vec2 baseScale) {
    return Tweens::NewSequence(target)
        .Append(CreatePressSequence(target, baseScale))
        .Append(Tweens::ScaleX(target, baseScale.X * 1.1f, SquashTime).SetEase(Ease::OutSine))
        .Join(Tweens::ScaleY(target, baseScale.Y, SquashTime).SetEase(Ease::OutSine))
        .Append(Tweens::ScaleY(target, baseScale.Y * 1.1f, SquashTime).SetEase(Ease::Linear))
        .Append(CreateReleaseSequence(target, baseScale));
}

// The swell to 1.15 and back is inserted at fixed times, so it plays during the first 0.16 s of
// the 0.5 s shake and not after it.
Sequence CreateLockedShakeSequence(SceneObject* target, Vec2 baseScale) {
    return Tweens::NewSequence(target)
        .Append(Tweens::ShakeRotation(target, 20, 0.5f, {.Vibrato = 8, .Randomness = 80}))
        .Insert(0, Tweens::Scale(target, baseScale * 1.15f, SquashTime).SetEase(Ease::InSine))
        .Insert(SquashTime, Tweens::Scale(target, baseScale, SquashTime).SetEase(Ease::Linear));
}

Sequence CreateNavigationButtonActiveSequence(SceneObject* target, SceneObject* iconTarget,
                                              LayoutElement* layoutElement, Vec2 baseButtonPosition,
                                              Vec2 baseIconPosition, std::function<void()> assetSwapCallback) {
    return MoveTab({.Height = 238, .Overshoot = -130, .ButtonRest = -65, .IconRest = -65}, target, iconTarget,
                   layoutElement, baseButtonPosition.X, baseIconPosition.X, std::move(assetSwapCallback));
}

Sequence CreateNavigationButtonInactiveSequence(SceneObject* target, SceneObject* iconTarget,
                                                LayoutElement* layoutElement, Vec2 baseButtonPosition,
                                                Vec2 baseIconPosition, std::function<void()> assetSwapCallback) {
    return MoveTab({.Height = 210, .Overshoot = 30, .ButtonRest = 0, .IconRest = -20}, target, iconTarget,
                   layoutElement, baseButtonPosition.X, baseIconPosition.X, std::move(assetSwapCallback));
}

// One round takes 0.34 s of hopping and 5 s of rest. The relative steps add up to nothing, 40 - 40
// + 15 - 15 in height and -15 + 15 in degrees, so the badge does not drift however long it loops.
Sequence CreateNotificationBadgeSequence(SceneObject* target, Vec2 baseScale) {
    const auto lift = [target](float height, float seconds, Ease ease = Ease::Linear) {
        return Tweens::MoveAnchoredY(target, height, seconds).SetRelative().SetEase(ease);
    };
    const auto tilt = [target](float degrees, Ease ease) {
        return Tweens::Rotate(target, degrees, 0.06f).SetRelative().SetEase(ease);
    };
    const Sequence sequence = Tweens::NewSequence(target)
                                  .Append(lift(40, 0.14f, Ease::InSine))
                                  .Join(Tweens::Scale(target, baseScale * 1.05f, 0.14f).SetEase(Ease::InSine))
                                  .Append(tilt(-15, Ease::OutSine))
                                  .Append(lift(-40, 0.06f))
                                  .Join(Tweens::Scale(target, baseScale, 0.06f).SetEase(Ease::Linear))
                                  .Join(tilt(15, Ease::Linear))
                                  .Append(lift(15, 0.04f))
                                  .Append(lift(-15, 0.04f))
                                  .AppendInterval(5);
    sequence.SetLoops(Tween::Forever);
    return sequence;
}

} // namespace UiFeedbackHelper

} // namespace pw
