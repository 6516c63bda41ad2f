/*
 * Puts the chainable handle calls on top of a shared timeline. A setter changes that timeline and
 * returns a copy of the handle, so a chain of calls configures one tween. Changes to the start,
 * the delay or the end go through `Retime`, since a tween of no length may already have shown its
 * end value. Sequence calls come down to `Insert`, which hands the child's timeline to the
 * sequence.
 */
#include "Platform/Tween/Tween.h"

#include "Platform/Core/Exception.h"
#include "Platform/Tween/Timeline.h"

namespace pw {
namespace {

/// Makes a change that affects when a tween starts or where it leads.
template <class Change>
void Retime(Timeline& timeline, Change change) {
    // Must come before the change: it takes back an end value already shown, so that the new
    // settings start from the untouched value.
    timeline.Postpone();
    change();
    if (auto* value = dynamic_cast<ValueTimeline*>(&timeline))
        value->ApplyIfInstant();
}

// A sequence, interval or callback that is given `From` or `SetRelative` ends up here and throws.
ValueTimeline& AsValue(Timeline& timeline) {
    auto* value = dynamic_cast<ValueTimeline*>(&timeline);
    if (!value)
        throw InvalidOperationException("A sequence has no value of its own.");
    return *value;
}

SequenceTimeline& AsSequence(Timeline& timeline) {
    return dynamic_cast<SequenceTimeline&>(timeline);
}

// The function becomes the completion callback of a timeline of no length, so it takes up no time
// in a sequence.
Tween Callback(std::function<void()> callback) {
    return Tween(std::make_shared<Timeline>(0)).OnComplete(std::move(callback));
}

} // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return SetEase(CurveOf(ease, overshoot));
}

Tween Tween::SetEase(EaseCurve curve) const {
    if (IsActive())
        _timeline->Curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (IsActive())
        Retime(*_timeline, [&] { _timeline->DelaySeconds = std::max(seconds, 0.0f); });
    return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    if (!IsActive())
        return *this;
    // Checked before anything is written, so a refused call leaves the loop settings as they were.
    if (type == LoopType::Yoyo && dynamic_cast<SequenceTimeline*>(_timeline.get()))
        throw InvalidOperationException("A sequence cannot run backwards.");
    // Zero passes count as one; a negative number stays and means endless.
    _timeline->Passes = passes == 0 ? 1 : passes;
    _timeline->Looping = type;
    return *this;
}

Tween Tween::SetScaled() const {
    if (IsActive())
        _timeline->IsScaled = true;
    return *this;
}

Tween Tween::From(TweenValue start) const {
    if (IsActive())
        Retime(*_timeline, [&] { AsValue(*_timeline).From(start); });
    return *this;
}

Tween Tween::SetRelative() const {
    if (IsActive())
        Retime(*_timeline, [&] { AsValue(*_timeline).IsRelative = true; });
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (IsActive())
        _timeline->Started = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (IsActive())
        _timeline->Updated = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (IsActive())
        _timeline->Completed = std::move(callback);
    return *this;
}

Tween Tween::Play() const {
    if (IsActive())
        _timeline->IsPaused = false;
    return *this;
}

Tween Tween::Pause() const {
    if (IsActive())
        _timeline->IsPaused = true;
    return *this;
}

// These three work on a copy of the handle, which a callback may overwrite or destroy.

void Tween::Restart() const {
    if (const Tween self = *this; self.IsActive())
        self.Play()._timeline->Rewind();
}

void Tween::Complete() const {
    // Guards against an empty handle only; there is no check for a tween that has ended.
    if (const auto timeline = _timeline)
        timeline->SeekEnd();
}

void Tween::Kill(bool complete) const {
    const auto timeline = _timeline;
    if (!timeline)
        return;
    if (complete)
        timeline->SeekEnd();
    timeline->End(Timeline::Status::Killed);
}

bool Tween::IsActive() const {
    return _timeline && _timeline->IsActive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !_timeline->IsPaused;
}

float Tween::Duration() const {
    return _timeline ? static_cast<float>(_timeline->TotalSeconds()) : 0;
}

Task<bool> Tween::Finished() const {
    // An empty handle gets a stand-alone timeline of no length, which is run to its end below, so
    // awaiting it does not hang.
    const auto timeline = _timeline ? _timeline : std::make_shared<Timeline>(0);
    // A paused tween has to wait for `Play`, and a nested one for its sequence, even if it takes
    // no time.
    if (timeline->TotalSeconds() == 0 && !timeline->IsPaused && !timeline->IsNested)
        timeline->SeekEnd();
    return timeline->Finished();
}

Task<> Tween::AsTask() const {
    co_await Finished();
}

Sequence Sequence::Append(const Tween& tween) const {
    // The present length becomes the start of the new tween and of later `Join` calls. After a
    // first tween of 1 second, an appended one starts at 1, and so does one joined to it.
    if (IsActive())
        AsSequence(*_timeline).LastAppendTime = _timeline->PassSeconds;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return IsActive() ? Insert(static_cast<float>(AsSequence(*_timeline).LastAppendTime), tween) : *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const {
    if (!IsActive() || !tween.IsActive())
        return *this;
    // An endless child would leave the sequence without a length, and a nested one already has an
    // owner.
    if (tween._timeline->IsEndless() || tween._timeline->IsNested || tween._timeline == _timeline)
        throw InvalidOperationException("A sequence takes only tweens that end and are in no sequence yet.");
    tween._timeline->Postpone();
    AsSequence(*_timeline).Insert(seconds, tween._timeline);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The interval is never added to the player; the sequence alone owns and steps it.
    return Append(Tween(std::make_shared<Timeline>(seconds)));
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    return Append(Callback(std::move(callback)));
}

Sequence Sequence::JoinCallback(std::function<void()> callback) const {
    return Join(Callback(std::move(callback)));
}

Sequence Sequence::InsertCallback(float seconds, std::function<void()> callback) const {
    return Insert(seconds, Callback(std::move(callback)));
}

} // namespace pw
