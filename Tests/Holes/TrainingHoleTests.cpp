#include "Platform/Assets/Assets.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tests/Support/EngineTest.h"
#include "Tools/Headless/HeadlessHost.h"

namespace pw {
namespace {

using enum FlapInput::State;

class TrainingHole : public EngineTest {};

// The first hole teaches one thing: keep flapping to the right. However a beginner paces the taps, and however long
// each one is held, the bowl gathers the bird into the cup: it neither climbs away nor stops on the green past it.
TEST_F(TrainingHole, FortyRightTapsAtAnySteadyPaceEndInTheCup) {
    constexpr int Taps = 40, Settle = 10 * 60;
    for (const int held : {4, 12}) {
        for (int spacing = 24; spacing <= 96; spacing += 6) {
            SCOPED_TRACE(fmt::format("a tap of {0} ticks every {1}", held, spacing));
            HeadlessHost host(LoadHole(Assets::Path("Courses/TrainingGrounds/01.hole")));
            const auto finished = [&] { return host.Bird().IsStateFlagSet(GameState::FINISHED); };
            for (int tap = 0; tap < Taps && !finished(); ++tap) {
                host.Hold(RIGHT_DOWN);
                host.Step(held);
                host.Hold(NONE_DOWN);
                host.Step(spacing - held);
            }
            for (int tick = 0; tick < Settle && !finished(); ++tick)
                host.Step();
            const Vec2 at = host.Bird().BirdRigidBody().Position();
            EXPECT_TRUE(finished()) << "the bird stopped at " << at.X << "," << at.Y;
        }
    }
}

} // namespace
} // namespace pw
