/*
 * Reads the process's memory from the kernel and the allocator, counts live QObjects through Qt's
 * hooks, and turns a series of such samples into growth per 100 steps.
 */
#include "Tools/Bench/Footprint.h"

#include <QtCore/private/qhooks_p.h>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace pw {

namespace {

// Atomic because QObjects may come and go on any thread.
std::atomic<long> LiveQObjects = 0;

Footprint Typical(std::vector<Footprint> samples) {
    const auto median = [&](double Footprint::* part) {
        // Reorders the function's own copy for each part, so the four medians may come from
        // different samples.
        std::ranges::sort(samples, {}, part);
        return samples[samples.size() / 2].*part;
    };
    return {median(&Footprint::ResidentMb), median(&Footprint::AnonymousMb), median(&Footprint::HeapMb),
            median(&Footprint::Objects)};
}

} // namespace

void CountLiveQObjects() {
    // The plus turns the lambda into a plain function pointer, which the hook table stores as an
    // integer.
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(+[](QObject*) { ++LiveQObjects; });
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(+[](QObject*) { --LiveQObjects; });
}

void StopCountingQObjects() {
    qtHookData[QHooks::AddQObject] = qtHookData[QHooks::RemoveQObject] = 0;
}

Footprint Measure() {
    double allPages = 0, residentPages = 0, filePages = 0;
    // The kernel gives these counts in pages, hence the factor below.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages >> filePages;
    const double pageMb = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    return {.ResidentMb = residentPages * pageMb,
            .AnonymousMb = (residentPages - filePages) * pageMb,
            .HeapMb = static_cast<double>(mallinfo2().uordblks) / (1 << 20),
            .Objects = static_cast<double>(LiveQObjects)};
}

void ReportGrowth(benchmark::State& state, const std::vector<Footprint>& samples, std::size_t window) {
    const auto windowSize = static_cast<std::ptrdiff_t>(window);
    const Footprint first = Typical({samples.begin(), samples.begin() + windowSize});
    const Footprint last = Typical({samples.end() - windowSize, samples.end()});
    // The two windows lie `samples.size() - window` steps apart: 100 samples with a window of 15
    // give 85 steps, so growth is scaled by 100 / 85. There must be more samples than `window`.
    const double per100 = 100.0 / static_cast<double>(samples.size() - window);
    state.counters["rss_mb_per_100"] = (last.ResidentMb - first.ResidentMb) * per100;
    state.counters["anon_mb_per_100"] = (last.AnonymousMb - first.AnonymousMb) * per100;
    state.counters["heap_mb_per_100"] = (last.HeapMb - first.HeapMb) * per100;
    state.counters["objects_per_100"] = (last.Objects - first.Objects) * per100;
    state.counters["rss_mb"] = last.ResidentMb;
    state.counters["objects"] = last.Objects;
}

} // namespace pw
