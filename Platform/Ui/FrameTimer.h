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

/// Whether the display itself paces frames, by holding each swap until its next refresh. Frames are then best started
/// as soon as the last one is shown, since a timer's grid would beat against the display's. It learns from frames
/// started back to back: an interval shorter than most of a refresh shows a display that holds nothing, and drawing
/// that waited idle for a good part of one shows a display that holds. Frames that cost a whole refresh tell neither.
/// Once it has found the display not to hold swaps it stays with the timer, until the rates change.
class DisplayPacing {
public:
    using Clock = FramePacer::Clock;
    using Duration = std::chrono::nanoseconds;

    enum class Verdict { Probing, Display, Timer };

    /// The display's refresh and the frames wanted each second. The display paces only a target that it matches.
    void SetRates(double refreshRate, int targetRate);
    /// A frame was drawn and shown, and the next one started at once, `interval` after it had begun. Drawing and
    /// showing it took `drawWall`, of which the process was busy for `drawBusy` over all its threads.
    void FrameShown(Duration interval, Duration drawWall, Duration drawBusy);

    Verdict State() const { return _verdict; }
    /// Whether the next frame should start as soon as this one is shown.
    bool StartsBackToBack() const { return _verdict != Verdict::Timer; }

private:
    /// The informative frames that a verdict, or a change of mind, rests on.
    static constexpr int Window = 20;

    Verdict _verdict = Verdict::Timer;
    Duration _refresh{0};
    double _refreshRate = 0;
    int _targetRate = 0;
    int _held = 0;
    int _unheld = 0;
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
