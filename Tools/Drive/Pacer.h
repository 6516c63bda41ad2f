#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

namespace pw::drive {

/// Runs the game's frames. On the stepped clock each is a sixtieth of a second and follows the last at once, except
/// while a reply from outside is due.
class Pacer {
public:
    bool IsRealTime() const { return _isRealTime; }
    void SetRealTime(bool isRealTime);
    void SetDraws(bool draws) { _draws = draws; }

    /// Of real time, in milliseconds.
    struct FrameTime {
        float Step = 0;
        float Draw = 0;
        float Total() const { return Step + Draw; }
    };
    /// What each frame took since the last call, or of the last ten minutes of frames.
    std::vector<FrameTime> TakeFrameTimes();

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// False if the condition does not come to hold within that much unscaled game time.
    bool RunUntil(const std::function<bool()>& condition, double seconds);

private:
    void RunFrame();

    std::chrono::steady_clock::time_point _lastFrame = std::chrono::steady_clock::now();
    bool _isRealTime = false;
    bool _draws = false;
    std::deque<FrameTime> _frameTimes;
};

/// Lets Qt deliver what has arrived.
void DeliverEvents();

} // namespace pw::drive
