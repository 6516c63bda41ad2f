/*
 * Measures how fast a full game frame runs, from steering the birds to drawing the picture. It
 * sets up the engine, the window, a headless host and the game's view, plays uncounted warm-up
 * frames, then times each further frame on its own. The sorted times give the rate and the slow
 * end; processor time and memory are read for the whole process.
 */
#include "Platform/Assets/Assets.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tools/Headless/HeadlessHost.h"
#include "Tools/Headless/RandomPilot.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <fstream>
#include <numeric>
#include <unistd.h>

namespace pw {
namespace {

constexpr float Frame = 1.0f / 60;
/// Until the other birds have appeared and the camera has reached the tee.
constexpr int WarmUpFrames = 300;
/// The sets with the richest trails.
constexpr std::array SetIds{"ember",      "thunderhead", "stargazer",   "sundae",
                            "deep-diver", "teapot",      "paper-crane", "clockwork"};

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    // The first two numbers are counts of pages: 25,600 resident pages of 4,096 bytes make 100 MB.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Dress(SkimmoNetworkBird& bird, const std::string& setId) {
    bird.BirdDetails.SetValue({.DisplayName = setId,
                               .BirdCosmetics = {.BodySetId = setId,
                                                 .WingsSetId = setId,
                                                 .PaletteSetId = setId,
                                                 .TrailSetId = setId,
                                                 .CupSoundSetId = setId}});
}

/// Eight birds with trails on the busiest hole, drawn as fast as it goes. Each frame is one tick of the same flights.
void DrawnFrame(benchmark::State& state) {
    // Declared first, so it is destroyed after the host and the pilot.
    const Engine engine;
    BirdPartCatalog::LoadBasePartsCatalogAsync().Result();
    Screen::Resize({1280, 720});
    Screen::Show("pellowick-bench");
    HeadlessHost host(LoadHole(Assets::Path("Courses/Busiest.hole")),
                      {.Birds = SetIds.size(), .Avatar = "Birds/Avatar"});
    Instantiate("World/GameView");
    for (std::size_t bird = 0; bird < SetIds.size(); ++bird)
        Dress(host.Bird(bird), SetIds[bird]);

    RandomPilot pilot(host, 1);
    // One order for warm-up and measured frames alike: the pilot's input comes before the step
    // that plays it, and the drawing shows that step's outcome.
    const auto playFrame = [&] {
        pilot.RelaunchFinishedBirds();
        pilot.Steer();
        QCoreApplication::processEvents();
        Engine::Step(Frame);
        Screen::Draw();
    };
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        playFrame();
    // Checked only after the warm-up, whose frames let Qt process the window's events. Without a
    // visible window the figures would leave out the drawing.
    if (!Screen::Window()->isExposed())
        return state.SkipWithError("The window is not on a screen, so nothing would be drawn.");

    std::vector<double> seconds;
    const std::clock_t cpuStart = std::clock();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        playFrame();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const auto frames = static_cast<double>(seconds.size());

    // The percentile below needs the times in order.
    std::ranges::sort(seconds);
    // The mean rate over all frames: 1800 frames in 12 s give 150.
    state.counters["fps"] = frames / std::accumulate(seconds.begin(), seconds.end(), 0.0);
    // Of 1800 frames this takes index 1782, which leaves 17 at least as slow behind it.
    state.counters["p99_ms"] = seconds[seconds.size() * 99 / 100] * 1e3;
    state.counters["rss_mb"] = ResidentMegabytes();
    // Of all threads, a software renderer's included. Other work on the machine hardly stretches it.
    state.counters["cpu_ms"] = cpuSeconds / frames * 1e3;
}

// A fixed count, so that runs cover the same 30 s of game time however fast the machine is.
BENCHMARK(DrawnFrame)->Name("frame")->Iterations(1800)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pw
