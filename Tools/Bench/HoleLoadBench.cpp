#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/UI/SinglePlayer/HoleSelectButton.h"
#include "Tools/Bench/CpuStopwatch.h"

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

/// Starts each hole of the first course from outside a match. The time is that of loading the scene, the hole and the
/// bird; `draw_ms` is what their first pictures add. The run's first hole, which also compiles scenes and shaders, is
/// given apart as `first_ms`. `covered_frames` includes the second that the server leaves between a player's arrival
/// and their bird's.
void HoleLoad(benchmark::State& state) {
    const Engine engine;
    LaunchOptions::Current.Port = 0;
    Screen::Resize({1280, 720});
    Screen::Show("Pellowick bench");
    GameApp::CreatePersistentObjects();
    Instantiate("App/AppFlow");
    Settle();

    const Course& course = *LevelDatabase::AllCourses().front();
    int holes = 0;
    const auto playNext = [&] {
        HoleSelectButton::StartHole(course.Holes[holes++ % course.HoleCount()], course);
        const std::vector<FrameCost> frames = CoveredFrames();
        state.counters["covered_frames"] = double(frames.size());
        Settle();
        NetworkGameManager::Singleton()->ExitGame();
        Settle();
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

BENCHMARK(HoleLoad)->Name("hole_load")->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pw
