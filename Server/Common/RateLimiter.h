#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pw::server {

/// A token bucket for each key, safe to share between threads.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    /// A rate of 0 allows everything.
    RateLimiter(double perSecond, double burst) : _perSecond(perSecond), _burst(burst) {}

    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    const double _perSecond;
    const double _burst;
    std::mutex _mutex;
    /// When each bucket will be full again. A full one needs no entry.
    std::unordered_map<std::string, Clock::time_point> _fullAt;
    Clock::time_point _nextSweep;
};

} // namespace pw::server
