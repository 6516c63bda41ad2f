/*
 * Moves tweens and sequences to an absolute time: Seek guards a step, Step turns the time into
 * passes and a share of the current one, and the subclass's Show applies it. A value timeline
 * writes through its setter, while a sequence seeks its children, each offset by its insertion
 * time. End marks a timeline completed or killed; Rewind can revive a completed one but not a
 * killed one.
 */
#include "Platform/Tween/Timeline.h"

#include "Platform/Core/Log.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace pw {
namespace {

// Frame times are rounded, and eighteen frames must still end a tween of 0.3 s.
constexpr double Tolerance = 1e-5;
constexpr double Infinity = std::numeric_limits<double>::infinity();

void Call(const std::function<void()>& callback) {
    if (callback)
        LogExceptions(callback);
}

} // namespace

void Timeline::AddTarget(const Mortal* target) {
    if (target)
        _targets.emplace_back(target);
}

bool Timeline::HasTarget(const Mortal* target) const {
    return target && std::ranges::any_of(_targets, [target](const auto& own) { return own.Get() == target; });
}

// Null targets are never added, so an empty reference here means that the object has been
// destroyed.
bool Timeline::HasLostTarget() const {
    return std::ranges::any_of(_targets, [](const auto& target) { return !target; });
}

bool Timeline::IsActive() const {
    return _status == Status::Running && !HasLostTarget();
}

// Three passes of 0.5 s after a delay of 0.2 s give 1.7 s.
double Timeline::TotalSeconds() const {
    return IsEndless() ? Infinity : DelaySeconds + PassSeconds * Passes;
}

Task<bool> Timeline::Finished() {
    if (!_finished) {
        _finished.emplace();
        if (_status != Status::Running)
            _finished->SetResult(_status == Status::Completed);
    }
    return _finished->GetTask();
}

void Timeline::Seek(double time) {
    try {
        if (IsActive())
            Step(time);
    } catch (const std::exception& error) {
        // A throwing setter or curve kills only its own timeline; the siblings in a sequence play
        // on.
        Log::Exception(error);
        End(Status::Killed);
    }
    // Checked again outside the step, which may have destroyed a target or not have run because
    // one was already gone.
    if (HasLostTarget())
        End(Status::Killed);
}

// Endless timelines are left out because the pass loop in Step would never reach infinity.
void Timeline::SeekEnd() {
    if (!IsEndless())
        Seek(Infinity);
}

// Any callback or setter may end this tween or destroy its target, hence the check after each.
void Timeline::Step(double time) {
    // Also marks which step is current: a Seek or Rewind from a callback changes it, and the
    // comparisons with time below then stop this outer step.
    _elapsed = time;
    const double played = time - DelaySeconds;
    if (played < -Tolerance)
        return;

    // The flag is set before the callback, so a Seek from inside Started does not raise it again.
    if (!std::exchange(_hasStarted, true)) {
        Call(Started);
        if (!IsActive())
            return;
        Begin();
    }

    const auto isPassOver = [&] { return played + Tolerance >= PassSeconds * (_pass + 1); };
    // Finishes every pass but a finite timeline's last. With three passes of 1 s and 2.5 s played,
    // passes 0 and 1 are shown at their ends and _pass becomes 2, leaving a share of 0.5. An
    // endless pass of no length would loop forever, hence the test for PassSeconds.
    while (isPassOver() && (IsEndless() ? PassSeconds > 0 : _pass + 1 < Passes)) {
        ShowPass(1);
        if (!IsActive() || _elapsed != time)
            return;
        ++_pass;
        if (Looping == LoopType::Restart)
            RewindPass();
    }

    const bool isOver = isPassOver();
    // A pass of no length is over by now, so the division never meets zero. The maximum absorbs a
    // time slightly before the start that the tolerance let through.
    ShowPass(isOver ? 1 : std::max(played / PassSeconds - _pass, 0.0));
    if (IsActive())
        Call(Updated);
    if (isOver && !IsEndless() && IsActive() && _elapsed == time)
        End(Status::Completed);
}

void Timeline::ShowPass(double share) {
    // Passes count from 0, so under Yoyo a share of 0.25 in pass 1 shows time 0.75, and that pass
    // ends at time 0.
    const bool isBackwards = Looping == LoopType::Yoyo && _pass % 2 == 1;
    const double time = isBackwards ? 1 - share : share;
    // The curve is bypassed at both ends so that they are hit exactly.
    const bool isAtAnEnd = time == 0 || time == 1;
    Show(Curve && !isAtAnEnd ? Curve(static_cast<float>(time)) : time, time == 1);
}

void Timeline::Rewind() {
    if (_status == Status::Killed || HasLostTarget())
        return;
    _status = Status::Running;
    _elapsed = 0;
    _pass = 0;
    // A timeline that never started has written nothing that needs restoring.
    if (std::exchange(_hasStarted, false))
        RewindPass();
}

void Timeline::End(Status status) {
    if (_status != Status::Running)
        return;
    // Set before the callback, so an End from inside Completed returns at once.
    _status = status;
    if (status == Status::Completed)
        Call(Completed);
    if (_finished)
        _finished->SetResult(status == Status::Completed);
}

void Timeline::Release() {
    End(Status::Killed);
    Started = Updated = Completed = nullptr;
}

ValueTimeline::ValueTimeline(Getter get, Setter set, TweenValue end, double seconds, Wobble wobble)
    : Timeline(seconds), _get(std::move(get)), _set(std::move(set)), _wobble(std::move(wobble)), _end(end) {}

void ValueTimeline::From(const TweenValue& start) {
    // Takes back an instantly applied value first; the other way round, the old value would
    // overwrite the start.
    Postpone();
    _start = start;
    _set(start);
}

void ValueTimeline::ApplyIfInstant() {
    if (TotalSeconds() > 0 || IsNested || _wobble || _replaced)
        return;
    // Kept so that Postpone can restore it. A relative change of 5 on a value of 10 writes 15
    // here.
    _replaced = _get();
    _set(IsRelative ? _start.value_or(*_replaced).Plus(_end) : _end);
}

void ValueTimeline::Postpone() {
    if (const auto replaced = std::exchange(_replaced, std::nullopt))
        _set(*replaced);
}

void ValueTimeline::Begin() {
    // Runs once even across rewinds; otherwise a relative end would grow with each replay, from 15
    // to 25 for a start of 10 and a change of 5.
    if (std::exchange(_hasBegun, true))
        return;
    if (!_start)
        _start = _get();
    if (_wobble)
        _end = *_start;
    else if (IsRelative)
        _end = _start->Plus(_end);
}

void ValueTimeline::Show(double progress, bool isEndOfPass) {
    // Showing an instant tween's value a second time would undo whatever has been written since.
    if (_replaced)
        return;
    // Writes the end itself, free of rounding. In between, going from 10 to 30 at progress 0.25
    // gives 10 + 20 * 0.25 = 15.
    if (isEndOfPass)
        _set(_end);
    else if (_wobble)
        _set(_start->Plus(_wobble(progress)));
    else
        _set(_start->Plus(_end.Plus(*_start, -1), progress));
}

void ValueTimeline::RewindPass() {
    if (_start)
        _set(*_start);
}

void ValueTimeline::Release() {
    Timeline::Release();
    _get = nullptr;
    _set = nullptr;
}

void SequenceTimeline::Insert(double time, std::shared_ptr<Timeline> child) {
    time = std::max(time, 0.0);
    child->IsNested = true;
    PassSeconds = std::max(PassSeconds, time + child->TotalSeconds());

    // Entries stay sorted by start time, and one that starts together with others goes after them,
    // so ties keep insertion order.
    const auto place =
        std::ranges::upper_bound(_entries, time + child->DelaySeconds + Tolerance, {}, &Entry::StartTime);
    _entries.insert(place, {time, std::move(child)});
}

void SequenceTimeline::Show(double progress, bool isEndOfPass) {
    // Stopping wherever something starts keeps callbacks in order and start values right, however long the step.
    const double time = isEndOfPass ? Infinity : progress * PassSeconds;
    // With unstarted children at 0 and 1, a step to 3 seeks to 0, then 1, then 3, so the second
    // child reads its start value just where the first stands at 1.
    for (size_t i = 0; i < _entries.size() && _entries[i].StartTime() < time; ++i) {
        if (!_entries[i].Child->HasStarted() && _entries[i].Child->IsActive())
            SeekEntries(i + 1, _entries[i].StartTime());
    }
    SeekEntries(_entries.size(), time);
}

void SequenceTimeline::SeekEntries(size_t count, double time) {
    // By index and by copy, since a callback may add to the sequence.
    for (size_t i = 0; i < count && IsActive(); ++i) {
        const Entry entry = _entries[i];
        // A child inserted at 2 gets 0.5 when the sequence is at 2.5; a negative time leaves it
        // waiting.
        entry.Child->Seek(time - entry.Time);
    }
}

void SequenceTimeline::RewindPass() {
    // In reverse, so that where several children write the same value, the earliest one's start is
    // written last and stays.
    for (const Entry& entry : _entries | std::views::reverse)
        entry.Child->Rewind();
}

void SequenceTimeline::Release() {
    Timeline::Release();
    // The list is emptied first, so nothing that runs during the release finds half-released
    // entries.
    for (const Entry& entry : std::exchange(_entries, {}))
        entry.Child->Release();
}

} // namespace pw
