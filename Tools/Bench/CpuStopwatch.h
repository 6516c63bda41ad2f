#pragma once

#include <ctime>

namespace pw {

/// Adds up the processor time that this thread spends in `Time`, which other work on the machine does not stretch.
/// Reading that clock is a system call, so time batches rather than microseconds.
class CpuStopwatch {
public:
    template <class Work>
    void Time(int operations, Work&& work) {
        const double start = Now();
        work();
        _seconds += Now() - start;
        _operations += operations;
    }

    double SecondsPerOperation() const { return _seconds / _operations; }

private:
    static double Now() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    double _seconds = 0;
    double _operations = 0;
};

} // namespace pw
