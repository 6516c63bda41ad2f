/*
 * Stores for each key only the time at which its bucket is full again, so no timer has to refill
 * it.
 */
#include "Server/Common/RateLimiter.h"

namespace pw::server {

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    if (_perSecond <= 0)
        return true;
    const auto cost = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / _perSecond));

    const std::lock_guard lock(_mutex);
    if (now >= _nextSweep) {
        std::erase_if(_fullAt, [&](const auto& bucket) { return bucket.second <= now; });
        _nextSweep = now + std::chrono::minutes(1);
    }
    // A new key starts at the clock's epoch, which `max` below raises to now, a full bucket.
    Clock::time_point& fullAt = _fullAt[key];
    const Clock::time_point afterThis = std::max(fullAt, now) + cost;
    // At 50 a second with a burst of 200, each request adds 20 ms, and one that would pass 4 s is
    // refused without being charged.
    if (afterThis - now > cost * _burst)
        return false;
    fullAt = afterThis;
    return true;
}

} // namespace pw::server
