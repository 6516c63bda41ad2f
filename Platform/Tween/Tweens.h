#pragma once

#include "Platform/Tween/Tween.h"

namespace pw {

class CanvasGroup;
class SceneObject;

struct ShakeOptions {
    /// Changes of direction in a second.
    int Vibrato = 10;
    /// In degrees: 0 shakes along x alone, 180 in every direction.
    float Randomness = 90;
    bool FadeOut = true;
};

/// Makes tweens and finds them by their target. A tween is dropped, without callbacks, when its target is destroyed.
/// One that takes no time shows its end value at once.
namespace Tweens {

/// The tween behind all others. Prefer the typed forms below.
Tween Drive(const Mortal* target, std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
            TweenValue end, float seconds);

/// Tweens a float, an integer, a `Vec2` or a `Color` from what `get` returns when the tween starts.
template <std::invocable Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween To(const Mortal* target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    return Drive(
        target, [get] { return TweenValue(get()); }, [set](const TweenValue& value) { set(value.As<T>()); }, end,
        seconds);
}

/// Tweens a property: `Tweens::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, 0, 0.25f)`.
/// `target` is a pointer or a `Ref`.
template <class Pointer, class Owner, class T, class Set>
Tween Property(const Pointer& target, T (Owner::*get)() const, Set set, std::decay_t<T> end, float seconds) {
    auto* object = Ref(target).operator->();
    return To(object, [=] { return (object->*get)(); }, [=](auto value) { (object->*set)(value); }, end, seconds);
}

/// Hands `set` the values from `start` to `end`.
template <class T, class Set>
Tween Value(const Mortal* target, T start, std::type_identity_t<T> end, float seconds, Set set) {
    return To(target, [start] { return start; }, std::move(set), end, seconds);
}

/// Swings a value around its start, first by `amount` and then ever less, `vibrato` times a second. `elasticity`, 0 to
/// 1, is how far it swings to the other side.
Tween Punch(const Mortal* target, std::function<TweenValue()> get, std::function<void(const TweenValue&)> set,
            TweenValue amount, float seconds, int vibrato = 10, float elasticity = 1);

Sequence NewSequence(const Mortal* target);

// Positions are local and rotations in degrees, anticlockwise. A scale is a number or a `Vec2`.
Tween MoveX(SceneObject* object, float end, float seconds);
Tween MoveY(SceneObject* object, float end, float seconds);
Tween MoveAnchored(SceneObject* object, Vec2 end, float seconds);
Tween MoveAnchoredX(SceneObject* object, float end, float seconds);
Tween MoveAnchoredY(SceneObject* object, float end, float seconds);
Tween MoveInWorld(SceneObject* object, Vec2 end, float seconds);
Tween Rotate(SceneObject* object, float end, float seconds);
Tween Scale(SceneObject* object, TweenValue end, float seconds);
Tween ScaleX(SceneObject* object, float end, float seconds);
Tween ScaleY(SceneObject* object, float end, float seconds);
Tween PunchScale(SceneObject* object, TweenValue amount, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(SceneObject* object, float strength, float seconds, ShakeOptions options = {});
Tween ShakeRotation(SceneObject* object, float strength, float seconds, ShakeOptions options = {});
Tween Fade(CanvasGroup* group, float alpha, float seconds);

// These find a sequence by its own target, not by those of the tweens in it.
void Kill(const Mortal* target, bool complete = false);
void Complete(const Mortal* target);
bool IsTweening(const Mortal* target);

} // namespace Tweens
} // namespace pw
