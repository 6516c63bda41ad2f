/*
 * Reads the system clock as Unix time, with seconds cut from the milliseconds: 1,999 ms is 1 s.
 */
#pragma once

#include <chrono>
#include <cstdint>

namespace pw::server {

inline std::int64_t UnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

inline std::int64_t UnixSeconds() {
    return UnixMilliseconds() / 1000;
}

} // namespace pw::server
