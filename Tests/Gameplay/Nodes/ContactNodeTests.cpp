/*
 * Throws the real bird at one kind of level node after another and checks what the contact does to
 * it. Each test describes its nodes in the hole file's own text, has Play build them onto the
 * standard lawn, and then moves the game on by a fixed number of ticks. Results are read from the
 * bird's state, its last good position, the recorded deaths and the nodes' events. The aliases of
 * NodeTest only give each group of tests a suite name of its own.
 */
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/MagnetFieldNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/WaterHazardNode.h"
#include "Tests/Gameplay/Nodes/NodeTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Cup = NodeTest;

TEST_F(Cup, TakesAPuttLetsAFastOnePassAndCountsADropAsASwish) {
    Play("ghost 100");
    std::vector<std::string> heard;
    GoalCupNode::GhostCupTriggeredEvent.Subscribe(this, [&] { heard.push_back("ghost"); });
    GoalCupNode::CupTriggeredEvent.Subscribe(this,
                                             [&](ObjectId, bool swish) { heard.push_back(swish ? "swish" : "in"); });

    // Three putts from 3 to the left of the cup at 180, all slow enough to drop in, and none of
    // them a swish.
    for (const float speed : {2.f, 4.f, 6.f})
        Throw({177, 0.71f}, {speed, 0}, 200);
    // The exchange empties the list, so the next check sees only what comes after it.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("in", "in", "in"));

    Throw({175, 0.71f}, {22, 0}, 30);
    EXPECT_THAT(heard, IsEmpty());

    // Falls straight into the cup, which makes it a swish. The drop at x = 100 goes into the ghost
    // cup, which raises its own event first and then the common one.
    Throw({180, 30}, {0, -25}, 100);
    Throw({100, 4}, {}, 100);
    EXPECT_THAT(heard, ElementsAre("swish", "ghost", "swish"));
}

using Green = NodeTest;

TEST_F(Green, HoldsTheBirdsOnItAndKnowsWhetherItHasTheCup) {
    Play("green 50..70");
    Throw({60, 0.71f}, {}, 2);
    EXPECT_TRUE(Bird().IsOnGreen());
    EXPECT_FALSE(Bird().IsOnCupGreen());
    // The cup at 180 has a green of its own, which reaches at least to 173.
    Throw({173, 0.71f}, {}, 2);
    EXPECT_TRUE(Bird().IsOnCupGreen());
    // Over the same spot but 2 above the lawn, so being on the green takes contact and must end
    // without it.
    Throw({173, 2}, {}, 1);
    EXPECT_FALSE(Bird().IsOnGreen());
}

using Hazards = NodeTest;

TEST_F(Hazards, EachKillsWithItsOwnCauseAndTheWallsDoNot) {
    // The laser starts at 80,20 and points up, so a bird that crosses at height 30 is hit and one
    // at height 15 passes beneath.
    Play("acid 30..40\nsaw 60,10\nlaser 80,20 up off 0s\nground 220,0! 230,-10! 240,-10! 250,0!\nwater 235,-3\n"
         "bounds right 270");
    // The cases without a cause hit the left wall, hit the ceiling and fly under the laser. The
    // throws from y = -20 start below the lawn and fall out of the level, the second one close to
    // the right bound at 270.
    const std::tuple<Vec2, Vec2, std::optional<DeathCause>> cases[] = {
        {{35, 3}, {}, DeathCause::ACID},        {{60, 18}, {}, DeathCause::KILLSAW},
        {{75, 30}, {25, 0}, DeathCause::LASER}, {{235, 0}, {}, DeathCause::WATER},
        {{210, -20}, {}, DeathCause::BOUNDARY}, {{269.3f, -20}, {}, DeathCause::BOUNDARY},
        {{3, 20}, {-20, 0}, std::nullopt},      {{120, 37}, {0, 20}, std::nullopt},
        {{75, 15}, {25, 0}, std::nullopt},
    };
    for (const auto& [from, velocity, cause] : cases) {
        Throw(from, velocity, 55);
        EXPECT_EQ(Deaths.empty() ? std::nullopt : std::optional(Deaths.back()), cause) << fmt::format("{}", from);
        // Gives a killed bird time to come back on open lawn. The list is cleared only afterwards,
        // so a late death is not put down to the next case.
        Throw({120, 1}, {}, 70);
        Deaths.clear();
    }
}

TEST_F(Hazards, AMovingSawCutsABirdThatIsStuckInItsPath) {
    // The saw comes down from 20 to 0 over the sticky ground, where the bird is held and cannot
    // get out of its way.
    Play("sticky 50..70\nsaw 60,20 move 0,-20 4s");
    Throw({60, 1}, {}, 20);
    ASSERT_TRUE(Bird().IsStuck());
    ASSERT_TRUE(TickUntil([&] { return !Deaths.empty(); }));
}

TEST_F(Hazards, ABirdThatComesBackInASawSurvivesOnlyByBackingAwayFromItsRim) {
    using enum FlapInput::State;
    // The saw text, the button pressed after the bird has come back, and whether that saves it. In
    // the last case the saw comes down from 20 to 1 and waits there, next to a bird on sticky
    // ground.
    const std::tuple<const char*, FlapInput::State, bool> cases[] = {
        {"saw 60,1", LEFT_DOWN, true},
        {"saw 60,1", RIGHT_DOWN, false},
        {"saw 60,4", LEFT_DOWN, true},
        {"sticky 50..70\nsaw 57.5,20 move 0,-19 2s wait 20s", LEFT_DOWN, false},
    };
    for (const auto& [saw, button, survives] : cases) {
        Play(saw);
        Throw({55, 0.71f}, {12, 0}, 1);
        ASSERT_TRUE(TickUntil([&] { return Bird().IsStateFlagSet(GameState::INVULNERABLE); })) << saw;
        Host().Step(60);
        Host().Hold(button);
        Host().Step(40);
        // The first death belongs to the setup, so a survivor has one and the others have two.
        EXPECT_EQ(Deaths.size(), survives ? 1u : 2u) << saw;
    }
}

using Terrain = NodeTest;

TEST_F(Terrain, SandStopsABirdDeadWhetherItLandsOrRollsIn) {
    Play("sand 50..70");
    // A bird that lands at speed stops near 59, within the sand, while one that rolls in stops at
    // the edge at 50. In both cases the resting place becomes the last good position.
    for (const auto& [from, x] : {std::pair{Vec2{52, 2}, 59.f}, {Vec2{45, 0.71f}, 50.f}}) {
        Throw(from, {15, 0}, 120);
        EXPECT_NEAR(Position().X, x, 1.5);
        EXPECT_NEAR(Distance(Bird().LastGoodPosition().WorldPosition, Position()), 0, 0.5);
    }
}

TEST_F(Terrain, OnlyLevelFloorBecomesThePlaceToComeBackTo) {
    // Two boxes, tilted by 40 and 20 degrees, so the limit for a level floor lies between these
    // angles. Pieces are numbered in the order of the file: the lawn is 1, the boxes are 2 and 3.
    Play("box 50,20 20x2 angle 40\nbox 100,20 20x2 angle 20");
    Throw({52, 25}, {}, 45);
    EXPECT_FALSE(Bird().LastGoodPosition().IsStuckToTerrain());
    Throw({102, 24}, {}, 45);
    EXPECT_EQ(Bird().LastGoodPosition().StuckTerrainId, 3);
}

TEST_F(Terrain, ABirdRollingAlongPlainFloorSticksToTheWallThatItMeets) {
    // Only the side from 65,30 down to 65,14 is sticky. The bird rolls along the plain floor at
    // height 14 and must stick to that side when it reaches x = 65.
    Play("island corners 0 40,10 70,10 70,30 65,30 sticky 65,14 40,14");
    Throw({60, 14.71f}, {15, 0}, 30);
    EXPECT_TRUE(Bird().IsStuck());
}

TEST_F(Terrain, AStuckBirdRidesAMovingPieceUntilItFlaps) {
    Play("group 100,20 move 30,0 3s spin 20\n    ball 100,20 6 all sticky");
    // The ball is piece 2 and itself has no movement in the text; it gets it from its group. Piece
    // 1 is the lawn.
    EXPECT_TRUE(TerrainNode::TryGet(2)->DoesMove());
    EXPECT_FALSE(TerrainNode::TryGet(1)->DoesMove());
    const SceneObject& ball = TerrainInteraction::TryGet(2)->Object();
    Throw(ball.Position() + Vec2{0, 7}, {0, -10}, 5);
    ASSERT_TRUE(Bird().IsStuck());

    // The spot is kept in the ball's own space. While the bird rides along, its world position
    // changes by more than 1 but this one must not.
    const Vec2 spot = ball.InverseTransformPoint(Position()), start = Position();
    Host().Step(60);
    EXPECT_GT(Distance(Position(), start), 1);
    EXPECT_NEAR(Distance(ball.InverseTransformPoint(Position()), spot), 0, 1e-3);

    Host().Hold(FlapInput::State::LEFT_DOWN);
    Host().Step(3);
    EXPECT_FALSE(Bird().IsStuck());
}

TEST_F(Terrain, ADuplicateIdIsRefusedAndLeavesTheFirstPieceRegistered) {
    Play("");
    TerrainNode* first = TerrainNode::TryGet(1);
    WorldObject& twin = WorldObject::Create("Twin");
    twin.AddComponent<TerrainInteraction>(twin.AddComponent<TerrainNode>(first->Definition()));
    // Two messages, because the node and its interaction each keep a register of their own.
    EXPECT_EQ(TakeLog("Two terrain pieces have the id 1"), 2);
    // Destroying the refused twin must not take the first piece's entries with it, although both
    // have the same id.
    twin.DestroyImmediate();
    EXPECT_EQ(TerrainNode::TryGet(1), first);
    EXPECT_EQ(&TerrainInteraction::TryGet(1)->Terrain(), first);
}

using Fields = NodeTest;

TEST_F(Fields, PushAsStrongAsTheyAreSetButSpareAnInvulnerableBird) {
    Play("gravity 50,20 30x10 left strength 25\nmagnet 120,20 strength 10");
    const float tick = Host().Game().PhysicsDeltaTime();
    Throw({62, 20}, {}, 1);
    // The whole vector is compared, so the field to the left must also leave no fall in the bird's
    // velocity.
    EXPECT_NEAR(Distance(Velocity(), {-4.25f * tick, 0}), 0, 1e-4);
    Throw({125, 20}, {}, 1);
    EXPECT_FALSE(Bird().IsInGravityField());
    // The bird is 5 to the right of the magnet, so 1000 / 25 gives an acceleration of 40, away
    // from it. After one tick the speed is 40 times the tick's length.
    EXPECT_NEAR(Velocity().X, 1000.f / 25 * tick, 1e-4);
    // At the magnet's own centre the distance is 0, and the force must be zero rather than the
    // result of a division by it.
    EXPECT_EQ(Find<MagnetFieldNode>().ForceOn({120, 20}, 1), Vec2());

    for (const Vec2 inField : {Vec2{50, 20}, Vec2{125, 20}}) {
        Host().Launch(inField);
        Bird().SetStateFlag(GameState::INVULNERABLE);
        Host().Step();
        // Taken one step after the flag was set. From then on the speed must not change at all,
        // hence the exact comparison.
        const float speed = Velocity().X;
        Host().Step(3);
        EXPECT_EQ(Velocity().X, speed);
    }
}

using Portal = NodeTest;

TEST_F(Portal, CarriesOverThePlaceAlongItsLineAndTurnsTheVelocity) {
    Play("portal 50,20 left to 120,10 up");
    SkimmoBirdPosition exit;
    Bird().BirdTraversedPortalEvent.Subscribe(this, [&](const auto&, const SkimmoBirdPosition& to) { exit = to; });
    // Enters 2 above the portal's centre and must leave 2 to the side of the exit's, at 120 - 2 =
    // 118. The speed of 20 to the right becomes 20 upwards.
    Throw({49, 22}, {20, 0}, 1);
    EXPECT_NEAR(Distance(exit.WorldPosition, {118, 12.4f}), 0, 0.02);
    EXPECT_NEAR(Distance(exit.Velocity, {0, 20}), 0, 1e-3);
    Host().Step(3);
    EXPECT_NEAR(Position().X, 118, 0.02);
    // Gravity may take a little of the 20 in these ticks, but the bird must still be rising fast.
    EXPECT_GT(Velocity().Y, 18);
}

using Water = NodeTest;

TEST_F(Water, ASplashSpreadsWithinItsDepthAndSettles) {
    Play("ground 220,0! 230,-10! 240,-10! 250,0!\nwater 235,-3");
    WaterHazardNode& water = Find<WaterHazardNode>();
    const auto deepest = [&] {
        // The springs' positions are relative to the water, so the touch at x = 238 in water at
        // 235 shows up near 3.
        return std::ranges::min(water.WaveSprings(), {}, [](const auto& spring) { return spring.Position.Y; }).Position;
    };
    ASSERT_FALSE(water.AreWavesDirty());

    // Far faster than a real fall, to show that the splash stops at MaxSplashDepth.
    water.TryInteract(DrawnBirdTouch{{238, -3}, {0, -200}});
    Step(3);
    EXPECT_NEAR(deepest().X, 3, 1.5);
    EXPECT_FLOAT_EQ(deepest().Y, water.Size.Y - water.MaxSplashDepth);
    EXPECT_TRUE(StepUntil([&] { return !water.AreWavesDirty(); }, 30));
    // Settled means exactly level again, not just nearly.
    EXPECT_EQ(deepest().Y, water.Size.Y);
}

using BrokenLevel = NodeTest;

TEST_F(BrokenLevel, AMissingHandlerOrTeeIsReportedAndSurvived) {
    Play("");
    WorldObject& object = WorldObject::Create("Broken");
    EXPECT_FALSE(
        object.AddComponent<LevelNodeEventForwarder>(nullptr).TryInteract(Bird(), true, true, nullptr, nullptr));
    object.AddComponent<LevelZoneEventForwarder>(&Bird()).OnZoneStayed(Bird());
    object.AddComponent<LevelManager>().InitialSpawnPosition();
    EXPECT_EQ(TakeLog("Handler must implement"), 2);
    EXPECT_EQ(TakeLog("has no tee"), 1);
}

} // namespace
} // namespace pw
