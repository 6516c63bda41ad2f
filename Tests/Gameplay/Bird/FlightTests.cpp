/*
 * Pins down the bird's flight in numbers by playing it on a headless host, tick by tick. A typical
 * test launches the bird at a known velocity, holds buttons for a counted number of ticks, then
 * compares velocity, state or event counts. `Start` has to come first, because it makes the host
 * that the other helpers reach through. Sixty ticks make a second, which links the tick counts to
 * the expected speeds and durations.
 */
#include "Tests/Gameplay/Bird/BirdTest.h"

#include "Platform/Core/Keyboard.h"

namespace pw {
namespace {

using Flight = BirdTest;

constexpr Vec2 Sky{150, 150};
/// What the standard gravity takes from the upward speed in one tick.
constexpr float Fall = 9.81f * 1.5f / 60;

TEST_F(Flight, ARightPressHeldFromTheTeeFlapsAtOnceAndGlidesFromTwentyFiveTicksLater) {
    // The history has to reach back past the 30 ticks stepped below, or the record of tick k would
    // be gone when it is read.
    Start({}, {.HistoryLength = 60});
    ASSERT_EQ(Bird().GameStateBitmask(), ACTIVE | ON_TEE);
    const int k = Host().Tick() + 1;
    Keyboard::KeyChanged.Raise(Qt::Key_Right, true);
    Host().Step(30);

    const auto record = [&](int tick) { return *Game().GetBirdTickRecordForBirdId(Bird().NetworkObjectId(), tick); };
    // The record shows the flap's full 9.75, without the `Fall` that the other tests subtract from
    // a velocity read after the step.
    EXPECT_EQ(record(k).Position.Velocity, Vec2(3.375f, 9.75f));
    EXPECT_EQ(record(k).GameStateFlags, ACTIVE);
    EXPECT_EQ(record(k).FlapCount, 1);
    EXPECT_EQ(record(k + 24).CurrentFlightState, FLAPPING);
    EXPECT_EQ(record(k + 25).CurrentFlightState, GLIDING);
    EXPECT_EQ(record(k + 25).GlidePhysicsStartTick, k + 25);
}

TEST_F(Flight, AFlapKeepsHalfOfARiseAndNoneOfAFall) {
    Start();
    // A rise of 6 gives 6 / 2 + 9.75 = 12.75. For 24 that sum is only 21.75, so the bird keeps its
    // faster rise, merely damped by 0.99.
    for (const auto& [before, after] : {std::pair{-15.f, 9.75f}, {6.f, 12.75f}, {24.f, 24 * 0.99f}}) {
        // Lets go of the last round's button and waits out the cooldown, so that the next hold
        // counts as a new press.
        HoldFor(NONE_DOWN, 30);
        Host().Launch(Sky, {1, before});
        HoldFor(LEFT_DOWN, 1);
        EXPECT_NEAR(Velocity().X, 1 - 3.375f, 1e-4);
        EXPECT_NEAR(Velocity().Y, after - Fall, 1e-3) << before;
    }
}

TEST_F(Flight, SpeedIsLimitedAndARiseIsDampedEvenBeforeTheFirstFlap) {
    Start();
    Host().Launch(Sky, {0, 40});
    Host().Step();
    // The order shows in the result: 40 is cut to 25, damped to 24.75, and only then loses `Fall`.
    EXPECT_NEAR(Velocity().Y, 25 * 0.99f - Fall, 1e-3);
}

TEST_F(Flight, APressDuringTheCooldownTurnsTheBirdWithoutFlapping) {
    Start();
    HoldFor(RIGHT_DOWN, 2);
    HoldFor(NONE_DOWN, 3);
    HoldFor(LEFT_DOWN, 40);
    EXPECT_EQ(Bird().FlapCount(), 1);
    EXPECT_EQ(Bird().FacingDirection(), ControlDirection::LEFT);
    EXPECT_EQ(State(), NOMINAL);

    // A held button never flapped, even after the cooldown, so a release must come before the
    // second flap.
    HoldFor(NONE_DOWN, 1);
    HoldFor(BOTH_DOWN, 1);
    EXPECT_EQ(Bird().FlapCount(), 2);
    EXPECT_EQ(Bird().FacingDirection(), ControlDirection::RIGHT);
}

TEST_F(Flight, AGlidesThrustRampsUpAndStopsAtTheSpeedCap) {
    Start();
    Host().Launch(Sky);
    const auto thrustOfNextTick = [&] {
        const float before = Velocity().X;
        Host().Step();
        return (Velocity().X - before) / Game().PhysicsDeltaTime();
    };
    // The flap takes 25 ticks, so the next tick is the glide's first. Thrust is then read 0, 30
    // and 61 ticks into the glide: 1, 4.5 and 8 fit a rise of 7 over 60 ticks.
    HoldFor(RIGHT_DOWN, 25);
    EXPECT_NEAR(thrustOfNextTick(), 1, 1e-3);
    Host().Step(29);
    EXPECT_NEAR(thrustOfNextTick(), 4.5f, 1e-3);
    Host().Step(30);
    EXPECT_NEAR(thrustOfNextTick(), 8, 1e-3);
    Host().Step(60);
    EXPECT_NEAR(Velocity().X, 12.1f, 0.1f);
    EXPECT_NEAR(Velocity().Y, -10, 0.5f);
}

TEST_F(Flight, BothButtonsBrakeThenDiveAndReleasingOneGlidesThatWay) {
    Start();
    const int& dives = Count(Bird().BirdStartDiveBombEvent);
    std::vector<float> glides;
    Bird().BirdGlideFinishedEvent.Subscribe(this, [&](float seconds) { glides.push_back(seconds); });
    Host().Launch(Sky, {5, 0});
    HoldFor(RIGHT_DOWN, 25 + 30);
    HoldFor(BOTH_DOWN, 1);
    EXPECT_EQ(State(), BRAKING);

    ASSERT_TRUE(TickUntil([&] { return State() == DIVING; }));
    EXPECT_NEAR(Velocity().X, 3.9f, 0.1f);
    Host().Launch(Sky, {0, -1});
    Host().Step(20);
    // A dive falls at one and a half times the usual gravity: -1 - 20 * 0.368 is about -8.36.
    EXPECT_NEAR(Velocity().Y, -1 - 20 * 1.5f * Fall, 1e-3);
    EXPECT_EQ(dives, 1);

    HoldFor(LEFT_DOWN, 15);
    EXPECT_EQ(State(), GLIDING);
    EXPECT_LT(Velocity().X, 0);
    HoldFor(NONE_DOWN, 1);
    EXPECT_EQ(Bird().FlapCount(), 1);
    // Only gliding ticks count: 30 of the first 55, then all 15 with left held, as releasing one
    // button glides without a new flap.
    EXPECT_EQ(glides, (std::vector{0.5f, 0.25f}));
}

TEST_F(Flight, AGlideThatIsCarriedBackwardsBrakesByItself) {
    Start();
    Host().Launch(Sky, {15, 0});
    HoldFor(LEFT_DOWN, 26);
    EXPECT_EQ(State(), BRAKING);
    // Braking ends while the bird still drifts right at about 7.9, not at a standstill.
    ASSERT_TRUE(TickUntil([&] { return State() == GLIDING; }));
    EXPECT_NEAR(Velocity().X, 7.9f, 0.2f);
}

TEST_F(Flight, ABumpEndsAGlideUntilTheNextFlapAndTheBirdRollsToAStop) {
    Start();
    const int& impacts = Count(Bird().LocalBirdImpactEvent);
    Host().Hold(RIGHT_DOWN);
    ASSERT_TRUE(TickUntil([&] { return State() == DROPPING; }));
    EXPECT_EQ(impacts, 1);
    HoldFor(NONE_DOWN, 360);
    EXPECT_EQ(State(), DROPPING);
    EXPECT_LT(Velocity().Length(), 0.05f);
    HoldFor(RIGHT_DOWN, 1);
    EXPECT_EQ(State(), FLAPPING);
}

TEST_F(Flight, OnAGreenAFlapIsAPuttAndADiveIsRefused) {
    Start();
    Host().Launch({255, 1});
    Host().Step(90);
    ASSERT_TRUE(Bird().IsOnCupGreen());
    HoldFor(RIGHT_DOWN, 10);
    EXPECT_NEAR(Velocity().Y, 0, 0.1f);
    EXPECT_GT(Velocity().X, 2.5f);
    HoldFor(BOTH_DOWN, 1);
    EXPECT_EQ(State(), NOMINAL);
}

TEST_F(Flight, ABirdThatIsNotInPlayIgnoresItsButtons) {
    Start();
    const int& inputs = Count(Bird().LocalPlayerInputReceivedEvent);
    Bird().UnsetStateFlag(ACTIVE);
    const Vec2 tee = Position();
    Bird().PlayerInputReceived(ControlDirection::LEFT, true);
    HoldFor(RIGHT_DOWN, 10);
    EXPECT_EQ(Position(), tee);
    // Neither count can be negative, so a sum of zero proves both are zero.
    EXPECT_EQ(Bird().FlapCount() + inputs, 0);
}

} // namespace
} // namespace pw
