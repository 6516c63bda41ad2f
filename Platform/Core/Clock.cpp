/*
 * Keeps the game's time, and the coroutines waiting on it, in one static state. Advance moves both
 * clocks by one frame; ResumeWaits then wakes whatever has come due, while waits for the end of
 * the frame sit in a list of their own. A wait remembers the frame it was scheduled in, so it
 * cannot come due until Advance has raised the frame count.
 */
#include "Platform/Core/Clock.h"

#include "Platform/Core/Log.h"

#include <algorithm>

namespace pw {
namespace {

// Thirty float frames of 1/60 s must count as half a second.
constexpr double Tolerance = 1e-5;

// Due lies on the scaled clock for Kind::Scaled and on the real one otherwise; IsDue ignores it
// for conditions.
struct PendingWait {
    std::shared_ptr<detail::TaskState> Waiter;
    Wait::Kind Kind;
    double Due;
    std::int64_t Frame;
    std::function<bool()> Condition;
};

struct ClockState {
    float DeltaTime = 0;
    float UnscaledDeltaTime = 0;
    float TimeScale = 1;
    double Now = 0;
    double Realtime = 0;
    std::int64_t FrameCount = 0;
    // Reset builds a fresh state and so takes a new start, which keeps this paired with a Realtime
    // of 0.
    DateTime StartedAt = std::chrono::system_clock::now();
    std::vector<PendingWait> Waits;
    std::vector<PendingWait> EndOfFrameWaits;
} s_clock;

bool IsDue(const PendingWait& wait) {
    // Without this, the zero delay of NextFrame would be due at once in the frame that asked for
    // it.
    if (wait.Frame == s_clock.FrameCount)
        return false;
    // If rounding leaves Now at 0.499995, a wait due at 0.5 still passes, as 0.499995 + 0.00001
    // exceeds 0.5.
    if (wait.Kind != Wait::Kind::Condition)
        return (wait.Kind == Wait::Kind::Scaled ? s_clock.Now : s_clock.Realtime) + Tolerance >= wait.Due;
    try {
        return wait.Condition();
    } catch (...) {
        Log::Exception(std::current_exception());
        wait.Waiter->Cancel();
        // True takes the wait off the list, so a throwing condition is not asked again every
        // frame.
        return true;
    }
}

} // namespace

float Time::DeltaTime() {
    return s_clock.DeltaTime;
}

float Time::UnscaledDeltaTime() {
    return s_clock.UnscaledDeltaTime;
}

double Time::Now() {
    return s_clock.Now;
}

double Time::Realtime() {
    return s_clock.Realtime;
}

std::int64_t Time::FrameCount() {
    return s_clock.FrameCount;
}

float Time::TimeScale() {
    return s_clock.TimeScale;
}

void Time::SetTimeScale(float scale) {
    s_clock.TimeScale = std::max(scale, 0.0f);
}

DateTime Time::UtcNow() {
    // Ten seconds stepped within one real second give StartedAt plus 10 s, which is later than the
    // system clock and wins.
    const auto stepped = std::chrono::round<DateTime::duration>(std::chrono::duration<double>(s_clock.Realtime));
    return std::max(std::chrono::system_clock::now(), s_clock.StartedAt + stepped);
}

void Wait::Schedule(std::shared_ptr<detail::TaskState> waiter) const {
    const double due = (_kind == Kind::Scaled ? s_clock.Now : s_clock.Realtime) + _seconds;
    auto& waits = _kind == Kind::EndOfFrame ? s_clock.EndOfFrameWaits : s_clock.Waits;
    waits.push_back({std::move(waiter), _kind, due, s_clock.FrameCount, _condition});
}

Wait Delay(double seconds) {
    return {Wait::Kind::Scaled, seconds};
}

Wait DelayRealtime(double seconds) {
    return {Wait::Kind::Real, seconds};
}

Wait NextFrame() {
    return {Wait::Kind::Real, 0};
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

void Clock::Advance(float realSeconds) {
    ++s_clock.FrameCount;
    s_clock.UnscaledDeltaTime = realSeconds;
    // The cap applies to scaled time alone: a 2 s frame at scale 0.5 adds 1/6 s to Now but the
    // full 2 s to Realtime.
    s_clock.DeltaTime = std::min(realSeconds, Time::MaximumDeltaTime) * s_clock.TimeScale;
    s_clock.Realtime += realSeconds;
    s_clock.Now += s_clock.DeltaTime;
}

void Clock::ResumeWaits() {
    std::vector<PendingWait> remaining;
    // The list is taken out first because a resumed coroutine may schedule its next wait, which
    // would otherwise grow the vector under this loop.
    for (PendingWait& wait : std::exchange(s_clock.Waits, {})) {
        if (!wait.Waiter->IsWaiting())
            continue;
        if (IsDue(wait))
            wait.Waiter->Resume();
        else
            remaining.push_back(std::move(wait));
    }
    // Older waits go in front of those added during the loop, so waits are looked at in the order
    // they were scheduled.
    s_clock.Waits.insert(s_clock.Waits.begin(), std::move_iterator(remaining.begin()),
                         std::move_iterator(remaining.end()));
}

void Clock::ResumeEndOfFrameWaits() {
    // A wait scheduled by one of these resumes lands in the new, empty list and is left for the
    // next call.
    for (const PendingWait& wait : std::exchange(s_clock.EndOfFrameWaits, {}))
        wait.Waiter->Resume();
}

void Clock::Reset() {
    // The state is replaced before anything is cancelled, so code run by a cancellation finds the
    // clock at 0 and cannot alter the lists walked here.
    const ClockState old = std::exchange(s_clock, {});
    for (const auto* waits : {&old.Waits, &old.EndOfFrameWaits}) {
        for (const PendingWait& wait : *waits)
            wait.Waiter->Cancel();
    }
}

} // namespace pw
