#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Core/Task.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenValue.h"

#include <functional>
#include <memory>

namespace pw {

class Timeline;

enum class LoopType {
    Restart,
    /// Every second pass runs backwards. Not for sequences.
    Yoyo,
};

/// A handle to an animation made by `Tweens`. The animation plays by itself, whether or not a handle is kept, and is
/// set up by chaining calls in the frame that made it:
///
///     co_await Tweens::Scale(badge, 1, 0.4f).From(0.3f).SetEase(Ease::OutBack);
///
/// Every call on an empty handle, or on one whose tween has ended, does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// Out-quad unless set; linear for sequences, punches and shakes.
    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetEase(EaseCurve curve) const;
    /// Seconds before the first pass. The start value is read when they are over.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    /// Makes it slow down and stop with the game's time scale. Tweens otherwise run on unscaled time.
    Tween SetScaled() const;
    /// A second object by which `Tweens::Kill` finds this tween, and with which it dies.

    /// Jumps to `start` at once, even if delayed or in a sequence, and runs from there.
    Tween From(TweenValue start) const;
    /// Takes the end value as an offset from the start value.
    Tween SetRelative() const;

    /// Called when the delay is over.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    /// Called at the end of the last pass; not when the tween is killed.
    Tween OnComplete(std::function<void()> callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Puts the start values back and plays from the beginning.
    void Restart() const;
    /// Jumps to the end, firing the callbacks on the way in order. An endless tween has no end and plays on.
    void Complete() const;
    /// Stops for good: where it is or, with `complete`, at its end.
    void Kill(bool complete = false) const;

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds from start to end, with the delay and every pass. For a sequence: of what it holds so far.
    float Duration() const;

    /// Ends with the tween: true if that completed, false if it was killed or its target died.
    Task<bool> Finished() const;
    Task<bool> operator co_await() const { return Finished(); }
    /// `Finished` without the result, for `WhenAll` and for returning from a transition.
    Task<> AsTask() const;

protected:
    friend class Sequence;
    std::shared_ptr<Timeline> _timeline;
};

/// Tweens and callbacks on one time line. A tween that is added, with its settings made, belongs to the sequence from
/// then on: it plays, completes and is killed only with it, and is skipped once its own target has died.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// Adds after everything so far.
    Sequence Append(const Tween& tween) const;
    /// Adds alongside what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float seconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence JoinCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float seconds, std::function<void()> callback) const;
};

} // namespace pw
