#include "Platform/Scene/Engine.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Tools/Bench/CpuStopwatch.h"
#include "Tools/Bench/Footprint.h"
#include "Tools/Bench/LandingMenu.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace pw {
namespace {

constexpr float FrameTime = 1.f / 60;

/// This thread's processor time, in seconds.
struct FrameCost {
    double Step = 0;
    double Draw = 0;
};

FrameCost RunFrame() {
    CpuStopwatch step, draw;
    step.Time(1, [] {
        Engine::Step(FrameTime);
        QCoreApplication::processEvents();
    });
    draw.Time(1, [] { Screen::Draw(); });
    return {step.SecondsPerOperation(), draw.SecondsPerOperation()};
}

void Settle() {
    for (int frame = 0; frame < 60; ++frame)
        RunFrame();
}

/// The frames for which the wipe next stands still over the screen.
std::vector<FrameCost> CoveredFrames() {
    const auto isCovered = [] { return TransitionManager::Instance()->Position() == 0.5f; };
    std::vector<FrameCost> frames;
    while (frames.empty() || isCovered()) {
        const FrameCost frame = RunFrame();
        if (isCovered())
            frames.push_back(frame);
    }
    return frames;
}

/// What the frames cost beyond as many ordinary ones.
double Excess(std::vector<FrameCost> frames, double FrameCost::* part) {
    std::ranges::sort(frames, {}, part);
    const double median = frames[frames.size() / 2].*part;
    double excess = 0;
    for (const FrameCost& frame : frames)
        excess += std::max(frame.*part - median, 0.0);
    return excess;
}

void OpenTheMenus() {
    OpenTheLandingMenu();
    Settle();
}

/// Starts the next hole of the first course from outside a match, plays it until it has settled and leaves it. Returns
/// the frames during which the screen was covered.
std::vector<FrameCost> PlayNextHole(int& holes) {
    StartHole(holes++);
    std::vector<FrameCost> frames = CoveredFrames();
    Settle();
    NetworkGameManager::Singleton()->ExitGame();
    Settle();
    return frames;
}

/// Starts each hole of the first course from outside a match. The time is that of loading the scene, the hole and the
/// bird; `draw_ms` is what their first pictures add. The run's first hole, which also creates its kinds of objects and
/// draws its pictures and shaders for the first time, is given apart as `first_ms`. `covered_frames` includes the
/// second that the server leaves between a player's arrival and their bird's.
void HoleLoad(benchmark::State& state) {
    const Engine engine;
    OpenTheMenus();
    int holes = 0;
    const auto playNext = [&] {
        const std::vector<FrameCost> frames = PlayNextHole(holes);
        state.counters["covered_frames"] = double(frames.size());
        return FrameCost{Excess(frames, &FrameCost::Step), Excess(frames, &FrameCost::Draw)};
    };

    const FrameCost first = playNext();
    state.counters["first_ms"] = (first.Step + first.Draw) * 1e3;
    double drawing = 0;
    for (auto _ : state) {
        const FrameCost cost = playNext();
        state.SetIterationTime(cost.Step);
        drawing += cost.Draw;
    }
    state.counters["draw_ms"] = {drawing * 1e3, benchmark::Counter::kAvgIterations};
}

/// Holes played one after another from the menus, as `hole_load` plays them: each is loaded, drawn, played for a second
/// and left. The counters are the growth from the first holes after the warm-up to the last, for 100 holes; flat is 0.
/// `objects` is the QObjects made since the benchmark began, less those destroyed.
void HoleMemory(benchmark::State& state) {
    constexpr int WarmUpHoles = 10;
    constexpr std::size_t SampledHoles = 15;
    CountLiveQObjects();
    const Engine engine;
    OpenTheMenus();
    int holes = 0;
    const auto playNext = [&] { PlayNextHole(holes); };
    for (int hole = 0; hole < WarmUpHoles; ++hole)
        playNext();
    std::vector<Footprint> samples;
    for (auto _ : state) {
        playNext();
        samples.push_back(Measure());
    }
    ReportGrowth(state, samples, SampledHoles);
    StopCountingQObjects();
}

BENCHMARK(HoleLoad)->Name("hole_load")->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HoleMemory)->Name("hole_memory")->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pw
