#include "Platform/Assets/Assets.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tools/Headless/HeadlessHost.h"
#include "Tools/Headless/RandomPilot.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <numeric>
#include <sys/resource.h>

namespace pw {
namespace {

constexpr int WarmUpFrames = 120;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

/// Eight birds on the busiest hole at 1280x720, uncapped. Every frame carries a tick, however short it was.
/// `rss_mb` is the peak of the whole process, so run this one alone to read it.
void Frame(benchmark::State& state) {
    if (QGuiApplication::platformName() == "offscreen") {
        state.SkipWithError("This needs a display; try xvfb-run.");
        return;
    }
    const Engine engine;
    Screen::Resize({1280, 720});
    Screen::Show("Pellowick bench");
    HeadlessHost host(LoadHole(Assets::Path("Courses/Busiest.hole")), {.Birds = 8});
    Instantiate("World/GameView");
    RandomPilot pilot(host, 1);

    const auto runFrame = [&] {
        pilot.RelaunchFinishedBirds();
        pilot.Steer();
        Engine::Step(1.f / 60);
        QCoreApplication::processEvents();
        Screen::Draw();
    };
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        runFrame();

    std::vector<double> seconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runFrame();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    std::ranges::sort(seconds);
    state.counters["fps"] = double(seconds.size()) / std::reduce(seconds.begin(), seconds.end());
    state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1e3;
    state.counters["rss_mb"] = PeakMegabytes();
}

// The CPU time is that of all threads, which with software drawing includes the pixels.
BENCHMARK(Frame)->Name("frame")->Iterations(1200)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);

} // namespace
} // namespace pw
