/*
 * Advances the game a frame at a time: events are delivered, the engine is stepped, the screen is
 * drawn if asked for, and the times taken are stored. The other run methods come down to RunFrame,
 * so the pace is decided there alone.
 */
#include "Tools/Drive/Pacer.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/PendingReply.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Ui/Screen.h"

#include <QCoreApplication>

#include <thread>

namespace pw::drive {

using namespace std::chrono;

constexpr duration<float> FramePeriod(1.0f / 60);
constexpr std::size_t KeptFrameTimes = 36'000;

void DeliverEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Pacer::SetRealTime(bool isRealTime) {
    _isRealTime = isRealTime;
    // Otherwise the first frame in real time would step over all the time since the last one.
    _lastFrame = steady_clock::now();
}

void Pacer::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        RunFrame();
}

void Pacer::RunFor(double seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Pacer::RunUntil(const std::function<bool()>& condition, double seconds) {
    // Half a frame less absorbs rounding: for 1/30 of a second the limit is 0.025 away, so frames
    // ending at about 0.017 and 0.033 make two, and no third is run.
    const double limit = Time::Realtime() + seconds - FramePeriod.count() / 2;
    while (!condition()) {
        if (Time::Realtime() >= limit)
            return false;
        RunFrame();
    }
    return true;
}

void Pacer::RunFrame() {
    DeliverEvents();
    // A due reply takes real time to come, so the stepped clock slows to 60 frames a second until
    // then.
    while ((_isRealTime || PendingReply::Any()) && steady_clock::now() - _lastFrame < FramePeriod) {
        std::this_thread::sleep_for(1ms);
        DeliverEvents();
    }

    const steady_clock::time_point now = steady_clock::now();
    const duration<float> elapsed = now - std::exchange(_lastFrame, now);
    Engine::Step((_isRealTime ? elapsed : FramePeriod).count());
    const steady_clock::time_point stepped = steady_clock::now();
    if (_draws)
        Screen::Draw();
    using Milliseconds = duration<float, std::milli>;
    _frameTimes.push_back({Milliseconds(stepped - now).count(), Milliseconds(steady_clock::now() - stepped).count()});
    if (_frameTimes.size() > KeptFrameTimes)
        _frameTimes.pop_front();
}

std::vector<Pacer::FrameTime> Pacer::TakeFrameTimes() {
    std::vector<FrameTime> times(_frameTimes.begin(), _frameTimes.end());
    _frameTimes.clear();
    return times;
}

} // namespace pw::drive
