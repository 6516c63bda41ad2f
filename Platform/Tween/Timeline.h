#pragma once

#include "Platform/Tween/Tween.h"

#include <optional>
#include <vector>

// What stands behind the handles of Tween.h. Only this folder includes it.

namespace pw {

/// What all tweens share: a delay, passes, callbacks and an end. On its own it is an interval or a callback.
class Timeline {
public:
    enum class Status { Running, Completed, Killed };

    explicit Timeline(double passSeconds) : PassSeconds(std::max(passSeconds, 0.0)) {}
    virtual ~Timeline() = default;

    double PassSeconds;
    double DelaySeconds = 0;
    int Passes = 1;
    LoopType Looping = LoopType::Restart;
    EaseCurve Curve;
    bool IsScaled = false;
    bool IsPaused = false;
    bool IsNested = false;
    std::function<void()> Started, Updated, Completed;

    void AddTarget(const Mortal* target);
    bool HasTarget(const Mortal* target) const;
    bool IsActive() const;
    bool HasStarted() const { return _hasStarted; }
    bool IsEndless() const { return Passes < 0; }
    double TotalSeconds() const;
    Task<bool> Finished();

    void Advance(double seconds) { Seek(_elapsed + seconds); }
    /// Moves forward to `time`, which counts from before the delay.
    void Seek(double time);
    void SeekEnd();
    void Rewind();
    void End(Status status);
    /// Lets go of the callbacks, which may hold handles to this very tween. None of them may be running.
    virtual void Release();
    /// Called before a change that puts off or alters the first step.
    virtual void Postpone() {}

protected:
    virtual void Begin() {}
    /// Shows the state at an eased `progress`, which is exactly 1 at the end of a pass.
    virtual void Show(double /*progress*/, bool /*isEndOfPass*/) {}
    virtual void RewindPass() {}

private:
    void Step(double time);
    void ShowPass(double share);
    bool HasLostTarget() const;

    std::vector<Ref<const Mortal>> _targets;
    std::optional<TaskSource<bool>> _finished;
    Status _status = Status::Running;
    double _elapsed = 0;
    int _pass = 0;
    bool _hasStarted = false;
};

/// Drives one value through a getter and a setter.
class ValueTimeline : public Timeline {
public:
    using Getter = std::function<TweenValue()>;
    using Setter = std::function<void(const TweenValue&)>;
    /// The distance from the start value at a given progress, for motions that end where they began.
    using Wobble = std::function<TweenValue(double)>;

    ValueTimeline(Getter get, Setter set, TweenValue end, double seconds, Wobble wobble = {});

    bool IsRelative = false;

    void From(const TweenValue& start);
    /// A tween that takes no time shows its end value as soon as it is made. `Postpone` takes that back.
    void ApplyIfInstant();
    void Postpone() override;
    void Release() override;

private:
    void Begin() override;
    void Show(double progress, bool isEndOfPass) override;
    void RewindPass() override;

    Getter _get;
    Setter _set;
    Wobble _wobble;
    std::optional<TweenValue> _start;
    TweenValue _end;
    /// What the value was before `ApplyIfInstant`.
    std::optional<TweenValue> _replaced;
    bool _hasBegun = false;
};

class SequenceTimeline : public Timeline {
public:
    SequenceTimeline() : Timeline(0) {}

    double LastAppendTime = 0;

    void Insert(double time, std::shared_ptr<Timeline> child);
    void Release() override;

private:
    struct Entry {
        double Time;
        std::shared_ptr<Timeline> Child;

        double StartTime() const { return Time + Child->DelaySeconds; }
    };

    void Show(double progress, bool isEndOfPass) override;
    void RewindPass() override;
    void SeekEntries(size_t count, double time);

    /// In the order in which they start.
    std::vector<Entry> _entries;
};

} // namespace pw
