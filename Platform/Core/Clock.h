#pragma once

#include "Platform/Core/Task.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace pw {

using DateTime = std::chrono::system_clock::time_point;

/// The game's one clock. It moves only in `Engine::Step`. All values are seconds.
class Time {
public:
    /// The interval of `Component::OnPhysicsStep`. The simulation has its own tick.
    static constexpr float FixedDeltaTime = 0.02f;
    /// A longer frame counts as this much scaled time.
    static constexpr float MaximumDeltaTime = 1.0f / 3;

    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Scaled time since the engine started.
    static double Now();
    /// Unscaled time since the engine started.
    static double Realtime();
    static std::int64_t FrameCount();

    static float TimeScale();
    static void SetTimeScale(float scale);

    /// The calendar time. It runs ahead of the system's when the clock is stepped faster than real time.
    static DateTime UtcNow();
};

/// Something to `co_await` on the clock. A delay, however short, never resumes in the frame it started in.
class Wait {
public:
    enum class Kind { Scaled, Real, EndOfFrame, Condition };

    Wait(Kind kind, double seconds, std::function<bool()> condition = {})
        : _kind(kind), _seconds(seconds), _condition(std::move(condition)) {}

    bool await_ready() const { return _condition && _condition(); }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        if (auto waiter = coroutine.promise().State->Suspend(coroutine))
            Schedule(std::move(waiter));
    }

private:
    void Schedule(std::shared_ptr<detail::TaskState> waiter) const;

    Kind _kind;
    double _seconds;
    std::function<bool()> _condition;
};

/// Scaled time: stands still while the game is paused.
[[nodiscard]] Wait Delay(double seconds);
[[nodiscard]] Wait DelayRealtime(double seconds);
[[nodiscard]] Wait NextFrame();
/// Resumes after the late update of this frame, or of the next if that is past.
[[nodiscard]] Wait EndOfFrame();
/// Checks now and then once a frame. A condition that throws is logged and cancels the waiter.
[[nodiscard]] Wait WaitUntil(std::function<bool()> condition);

/// The engine's side of the clock.
class Clock {
    friend class Engine;

    static void Advance(float realSeconds);
    static void ResumeWaits();
    static void ResumeEndOfFrameWaits();
    /// Cancels every wait and goes back to time 0.
    static void Reset();
};

} // namespace pw
