#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/UI/SinglePlayer/HoleSelectButton.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace pw {
namespace {

using Seconds = std::chrono::duration<double>;
constexpr Seconds FrameTime{1.0 / 60};

/// Gives the time that it took.
Seconds RunFrame() {
    const auto start = std::chrono::steady_clock::now();
    Engine::Step(float(FrameTime.count()));
    QCoreApplication::processEvents();
    Screen::Draw();
    return std::chrono::steady_clock::now() - start;
}

void Settle() {
    for (int frame = 0; frame < 60; ++frame)
        RunFrame();
}

bool IsCovered() {
    return TransitionManager::Instance()->Position() == 0.5f;
}

/// The time of each frame for which the wipe next stands still over the screen.
std::vector<Seconds> CoveredFrames() {
    std::vector<Seconds> frames;
    while (frames.empty() || IsCovered()) {
        const Seconds frame = RunFrame();
        if (IsCovered())
            frames.push_back(frame);
    }
    return frames;
}

/// What loading adds to the frames behind the wipe, over their median, for each hole of the first course. `first_ms`
/// also pays for compiling scenes and shaders. `covered_ms` is the whole wait at 60 frames a second, which includes
/// the second that the server leaves between a player's arrival and their bird's.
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
    Seconds covered{};
    for (auto _ : state) {
        HoleSelectButton::StartHole(course.Holes[holes % course.HoleCount()], course);
        std::vector<Seconds> frames = CoveredFrames();
        std::ranges::sort(frames);
        const Seconds median = frames[frames.size() / 2];
        Seconds work{};
        for (const Seconds frame : frames) {
            work += std::max(frame, median) - median;
            covered += std::max(frame, FrameTime);
        }
        state.SetIterationTime(work.count());
        if (holes++ == 0)
            state.counters["first_ms"] = work.count() * 1e3;
        Settle();
        NetworkGameManager::Singleton()->ExitGame();
        Settle();
    }
    state.counters["covered_ms"] = covered.count() * 1e3 / holes;
}

BENCHMARK(HoleLoad)->Name("hole_load")->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pw
