#include "Platform/Assets/Assets.h"
#include "Platform/Physics/Physics2D.h"
#include "Platform/Scene/Engine.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tools/Bench/CpuStopwatch.h"
#include "Tools/Headless/HeadlessHost.h"
#include "Tools/Headless/RandomPilot.h"

#include <benchmark/benchmark.h>

namespace pw {
namespace {

constexpr int RollbackTicks = 60;
/// Short, because birds that only Box2D moves soon stop resembling a game.
constexpr int BareSteps = 10;

void TimeBareSteps(HeadlessHost& host, CpuStopwatch& stopwatch) {
    const SkimmoGameTickRecord present = host.Record();
    stopwatch.Time(BareSteps, [&] {
        for (int step = 0; step < BareSteps; ++step)
            Physics2D::StepSolverOnly(host.Game().PhysicsDeltaTime());
    });
    host.Game().RestoreWorld(present);
}

/// Eight birds on the busiest hole. The host keeps a history, so a tick costs what it does on a guest.
void Simulation(benchmark::State& state) {
    const Engine engine;
    HeadlessHost host(LoadHole(Assets::Path("Courses/Busiest.hole")), {.Birds = 8, .HistoryLength = 2 * RollbackTicks});
    RandomPilot pilot(host, 1);
    CpuStopwatch tick, bareStep, rollback;

    for (auto _ : state) {
        pilot.RelaunchFinishedBirds();
        tick.Time(RollbackTicks, [&] { pilot.Fly(RollbackTicks); });
        TimeBareSteps(host, bareStep);
        host.Game().QueueResimulation(host.Tick() - RollbackTicks);
        rollback.Time(1, [&] { host.Step(); });
    }

    state.counters["tick_us"] = tick.SecondsPerOperation() * 1e6;
    state.counters["box2d_step_us"] = bareStep.SecondsPerOperation() * 1e6;
    state.counters["rollback60_ms"] = rollback.SecondsPerOperation() * 1e3;
}

// Always the same ten minutes of play, so that runs can be compared.
BENCHMARK(Simulation)->Name("sim")->Iterations(600)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pw
