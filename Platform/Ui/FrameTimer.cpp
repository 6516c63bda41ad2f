#include "Platform/Ui/FrameTimer.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cmath>

#ifdef __linux__
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace pw {

using namespace std::chrono;

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now, int rate) {
    if (rate <= 0) {
        _rate = 0;
        return now;
    }
    if (rate != std::exchange(_rate, rate) || _frames == 0) {
        _start = now;
        _frames = 0;
    }
    const auto due = [&] { return _start + nanoseconds(1s) * ++_frames / rate; };
    Clock::time_point next = due();
    if (next < now) {
        _start = now;
        _frames = 0;
        next = due();
    }
    return next;
}

void DisplayPacing::SetRates(double refreshRate, int targetRate) {
    if (refreshRate == _refreshRate && targetRate == _targetRate)
        return;
    _refreshRate = refreshRate;
    _targetRate = targetRate;
    _held = _unheld = 0;
    // A display of 120 Hz would show a cap of 60 at twice its rate, and one of 59.94 Hz suits a cap of 60.
    const bool matches = targetRate > 0 && refreshRate > 0 && std::abs(refreshRate - targetRate) <= 0.05 * targetRate;
    _verdict = matches ? Verdict::Probing : Verdict::Timer;
    _refresh = matches ? duration_cast<nanoseconds>(duration<double>(1 / refreshRate)) : 0ns;
}

void DisplayPacing::FrameShown(Duration interval, Duration drawWall, Duration drawBusy) {
    if (_verdict == Verdict::Timer)
        return;
    if (interval < _refresh * 4 / 5)
        ++_unheld;
    else if (drawWall - std::min(drawBusy, drawWall) >= _refresh / 4)
        ++_held;
    if (_held + _unheld < Window)
        return;
    // One frame in ten let through early is a display that does not hold swaps, or has stopped holding them.
    _verdict = _unheld * 10 > Window ? Verdict::Timer : Verdict::Display;
    _held = _unheld = 0;
}

#ifdef __linux__

// The kernel's timer wakes the loop at the instant, as a file that becomes readable.
struct FrameTimer::Waker {
    explicit Waker(std::function<void()> onDue)
        : File(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)), Notifier(File, QSocketNotifier::Read) {
        QObject::connect(&Notifier, &QSocketNotifier::activated, [this, onDue = std::move(onDue)] {
            uint64_t expirations = 0;
            if (read(File, &expirations, sizeof expirations) == sizeof expirations)
                onDue();
        });
    }
    ~Waker() { close(File); }

    void StartAt(FramePacer::Clock::time_point instant) {
        // The steady clock is the monotonic one. Zero would disarm the timer, and is long past anyway.
        const auto since = std::max(duration_cast<nanoseconds>(instant.time_since_epoch()), 1ns);
        itimerspec spec{};
        spec.it_value.tv_sec = static_cast<time_t>(since.count() / 1'000'000'000);
        spec.it_value.tv_nsec = static_cast<long>(since.count() % 1'000'000'000);
        timerfd_settime(File, TFD_TIMER_ABSTIME, &spec, nullptr);
    }

    int File;
    QSocketNotifier Notifier;
};

#else

// Elsewhere Qt's precise timer, rounded up so that it never calls back early.
struct FrameTimer::Waker {
    explicit Waker(std::function<void()> onDue) {
        Timer.setTimerType(Qt::PreciseTimer);
        Timer.setSingleShot(true);
        Timer.callOnTimeout(std::move(onDue));
    }

    void StartAt(FramePacer::Clock::time_point instant) {
        Timer.start(std::max(ceil<milliseconds>(instant - FramePacer::Clock::now()), 0ms));
    }

    QTimer Timer;
};

#endif

FrameTimer::FrameTimer(std::function<void()> onDue) : _waker(std::make_unique<Waker>(std::move(onDue))) {}
FrameTimer::~FrameTimer() = default;

void FrameTimer::StartAt(FramePacer::Clock::time_point instant) {
    _waker->StartAt(instant);
}

} // namespace pw
