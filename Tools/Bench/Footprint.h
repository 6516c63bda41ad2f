#pragma once

#include <benchmark/benchmark.h>
#include <vector>

namespace pw {

/// What the process holds, for telling growth from warm-up.
struct Footprint {
    double ResidentMb = 0;
    /// Less the pages of files, such as the libraries' code: what the process itself has made.
    double AnonymousMb = 0;
    double HeapMb = 0;
    /// Made since `CountLiveQObjects`, less those destroyed.
    double Objects = 0;
};

/// Counts the QObjects made and destroyed from now on, until `StopCountingQObjects`.
void CountLiveQObjects();
void StopCountingQObjects();

Footprint Measure();

/// Sets the counters of a memory benchmark from one sample after each step: the growth from the median of the first
/// `window` samples to that of the last, for 100 steps, and the last footprint. What the process holds swings by a
/// few megabytes and a hundred objects from one step to the next, with what the allocator and Qt keep in hand.
void ReportGrowth(benchmark::State& state, const std::vector<Footprint>& samples, std::size_t window);

} // namespace pw
