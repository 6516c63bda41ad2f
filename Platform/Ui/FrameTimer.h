#pragma once

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

namespace pw {

/// The instants at which frames are due for a target rate. They lie on a grid from the first frame, counted in whole
/// frames, so that no rounding adds up; a frame that begins a whole interval late starts the grid anew.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// When the frame after the one that began at `now` is due, at `rate` frames a second. At 0 or less, at once.
    Clock::time_point Next(Clock::time_point now, int rate);

private:
    Clock::time_point _start;
    int64_t _frames = 0;
    int _rate = 0;
};

/// Calls back once at an instant of the steady clock, from the event loop of the thread that made it. Qt's own timers
/// count whole milliseconds, which puts a frame of a sixtieth of a second up to a millisecond off its place.
class FrameTimer {
public:
    explicit FrameTimer(std::function<void()> onDue);
    ~FrameTimer();

    /// Replaces the instant, if one was set. One that has passed calls back as soon as the event loop runs.
    void StartAt(FramePacer::Clock::time_point instant);

private:
    struct Waker;
    std::unique_ptr<Waker> _waker;
};

} // namespace pw
