/*
 * Puts a bird into one hazard or special move at a time on a small hole described by a string, and
 * checks its flags, place and stroke count tick by tick. Start builds a fresh world, Launch puts
 * the bird in flight, and Step or TickUntil plays on. Several tests rest on the same timetable: a
 * dead bird lies still for 59 ticks, warps on the 60th and is back on the 61st.
 */
#include "Tests/Gameplay/Bird/BirdTest.h"

#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"

namespace pw {
namespace {

using Hazards = BirdTest;

TEST_F(Hazards, ADeathCostsAStrokeAndTheBirdComesBackWhereItLastLanded) {
    Start("acid 100..120");
    const int& deaths = Count(Bird().BirdWasKilledEvent);
    Host().Launch({60, 2});
    // Long enough to come to rest near x 60, which makes that the place to come back to.
    Host().Step(90);
    Host().Launch({110, 3});
    ASSERT_TRUE(TickUntil(DEAD));
    // A bird that is already dead cannot be killed again, so the death below is counted once.
    EXPECT_FALSE(Bird().TryKillBird(DeathCause::LASER));

    const Vec2 grave = Position();
    Host().Step(59);
    EXPECT_EQ(Position(), grave);
    Host().Step();
    EXPECT_EQ(Bird().GameStateBitmask(), DEAD | WARPING);
    Host().Step();
    EXPECT_EQ(Bird().GameStateBitmask(), ACTIVE | INVULNERABLE);
    EXPECT_NEAR(Position().X, 60, 0.01f);
    EXPECT_TRUE(Bird().IsStuck());
    EXPECT_FALSE(Bird().TryKillBird(DeathCause::LASER));
    // The one stroke is the price of the death, as the bird has not flapped yet.
    EXPECT_EQ(Bird().FlapCount(), 1);
    EXPECT_EQ(deaths, 1);

    HoldFor(RIGHT_DOWN, 1);
    // The first flap ends the protection that came with the respawn.
    EXPECT_EQ(Bird().GameStateBitmask(), ACTIVE);
    EXPECT_EQ(Velocity(), Vec2(3.375f, 9.75f));
}

TEST_F(Hazards, ABirdThatDiesInTheTickOfARepositionStillComesBack) {
    Start("saw 100,30 radius 3");
    Bird().Reposition(SkimmoBirdPosition::Free({100, 33.5f}, ControlDirection::RIGHT), SkimmoNetworkBird::NextTick,
                      false, UNDEFINED, ON_TEE);
    Host().Step();
    Bird().TryKillBird(DeathCause::KILLSAW);
    // Checks the flag and not the result of the kill, since what matters is that the bird is dead
    // in this tick.
    ASSERT_TRUE(Bird().IsStateFlagSet(DEAD));
    Host().Step(61);
    // ON_TEE came with the reposition and has to outlast the death.
    EXPECT_EQ(Bird().GameStateBitmask(), ACTIVE | INVULNERABLE | ON_TEE);
}

TEST_F(Hazards, ADrownedBirdSinksAlsoAfterItHasBeenRestored) {
    Start();
    Host().Launch({150, 100}, {0, -16});
    Host().Step();
    Bird().TryKillBird(DeathCause::WATER);
    const auto drowned = Host().Save();
    Host().Step(30);
    const Vec2 sunk = Position();
    // Falling on at 16, the bird would drop 0.4 a tick, or 12 in these 30 ticks; in water it sinks
    // by little more than 2.
    EXPECT_NEAR(sunk.Y, 97.4f, 0.2f);

    // Lets the bird come back first, so that the second sinking can draw on nothing but the
    // restored state.
    ASSERT_TRUE(TickUntil(ON_TEE));
    Host().Restore(drowned);
    Host().Step(30);
    EXPECT_EQ(Position(), sunk);
}

TEST_F(Hazards, InSinglePlayerOnlyABirdThatHasLandedRespawns) {
    for (const bool hasLanded : {false, true}) {
        Start({}, {.GameMode = SkimmoGameModeType::SinglePlayer});
        Host().Launch({60, 2});
        // After one tick the bird is still in the air and has no place to come back to.
        Host().Step(hasLanded ? 90 : 1);
        ASSERT_TRUE(Bird().TryKillBird(DeathCause::LASER));
        Host().Step(61);
        EXPECT_EQ(Bird().IsStateFlagSet(ACTIVE), hasLanded);
    }
}

TEST_F(Hazards, AFastDropIntoTheCupIsASwishAndSavesAStrokeExceptInARace) {
    struct Case {
        SkimmoGameType Type;
        float Speed;
        std::pair<int, bool> Entry;
    };
    // One flap is made before the drop. The swish takes it off again, 1 - 1 = 0, while a race
    // reports the swish but leaves the count at 1.
    for (const Case& c :
         {Case{SkimmoGameType::LowestFlaps, 15, {0, true}}, Case{SkimmoGameType::Race, 15, {1, true}}}) {
        Start({}, {.Birds = 2, .GameType = c.Type});
        std::vector<std::pair<int, bool>> entries;
        Bird().BirdEnteredCupEvent.Subscribe(this, [&](int flaps, bool swish) { entries.emplace_back(flaps, swish); });
        const int& finishes = Count(MatchScreen::HideTouchControlsEvent);
        HoldFor(RIGHT_DOWN, 1);
        HoldFor(NONE_DOWN, 1);
        Host().Launch({280, 3}, {0, -c.Speed});
        ASSERT_TRUE(TickUntil(FINISHED));

        const Vec2 inCup = Position();
        // A finished bird can be neither killed nor, as the held button shows, flown out of the
        // cup.
        EXPECT_FALSE(Bird().TryKillBird(DeathCause::LASER));
        HoldFor(LEFT_DOWN, 30);
        EXPECT_EQ(Position(), inCup);
        EXPECT_EQ(entries, std::vector{c.Entry});
        EXPECT_EQ(finishes, 1);
        EXPECT_EQ(Host().Bird(1).GameStateBitmask(), ACTIVE | ON_TEE);
    }
}

TEST_F(Hazards, StickyGroundHoldsABirdUntilItFlaps) {
    Start("sticky 100..120");
    const int& changes = Count(Bird().BirdStuckChangedEvent);
    Host().Launch({105, 3}, {8, -5});
    ASSERT_TRUE(TickUntil([&] { return Bird().IsStuck(); }));
    const Vec2 spot = Position();
    Host().Step(30);
    EXPECT_EQ(Position(), spot);

    HoldFor(LEFT_DOWN, 20);
    EXPECT_GT(Position().Y, 3);
    // One change for getting stuck and one for getting free.
    EXPECT_EQ(changes, 2);
}

TEST_F(Hazards, AWarpHidesTheBirdForOneTickAndBlocksOtherMovesInItsTicks) {
    Start();
    Host().Launch({50, 50});
    Host().Step();
    Bird().TraversePortal(SkimmoBirdPosition::Free({200, 100}, ControlDirection::LEFT, {-10, 0}));
    Host().Step();
    EXPECT_EQ(Bird().GameStateBitmask(), ACTIVE | WARPING);
    EXPECT_EQ(Position().X, 200);

    // Aimed at a tick that the warp still occupies, so it has to be dropped, not put off.
    Bird().Reposition(SkimmoBirdPosition::Free({10, 10}, ControlDirection::LEFT), Host().Tick() + 2, false);
    Host().Step(2);
    EXPECT_EQ(Bird().GameStateBitmask(), ACTIVE);
    // At a velocity of -10 a tick covers 0.25, so the two ticks since the warp make 0.5. Had the
    // reposition gone through, x would be near 10.
    EXPECT_NEAR(Position().X, 199.5f, 1e-3);
}

TEST_F(Hazards, EachFlagThatChangesIsAnnouncedInOrder) {
    Start();
    Bird().SetStateFlagsToState(ACTIVE);
    std::vector<GameState> changed;
    Bird().BirdStateFlagChangedEvent.Subscribe(this, [&](GameState flag, GameState now) {
        changed.push_back(flag);
        // The whole new state is in place before the first announcement, so a listener does not
        // see a half-changed mask.
        EXPECT_EQ(now, INVULNERABLE | DEAD);
    });
    Bird().SetStateFlagsToState(INVULNERABLE | DEAD);
    // A flag that is cleared is announced like one that is set.
    EXPECT_EQ(changed, (std::vector{ACTIVE, INVULNERABLE, DEAD}));
    Bird().BirdStateFlagChangedEvent.Unsubscribe(this);
}

} // namespace
} // namespace pw
