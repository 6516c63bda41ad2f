/*
 * Checks level nodes whose state depends on the tick alone: turning and moving pieces and blinking
 * lasers. Some tests query a node for the state at chosen ticks, including ticks before the start
 * and beyond the end of a cycle. Others run a host, save it, step on and restore it, then compare
 * the physics body with the drawn object, which may differ after a reset. The last test compares a
 * remembered world transform with a freshly computed one, byte by byte.
 */
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/LaserNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/RotationComponent.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"
#include "Scripts/Gameplay/Simulation/Nodes/TranslationComponent.h"
#include "Scripts/Gameplay/Simulation/Nodes/WorldTransformMemo.h"
#include "Tests/Gameplay/Nodes/NodeTest.h"

namespace pw {
namespace {

class TickedNodes : public NodeTest {
protected:
    /// A node with no body, which builds its table as it is created.
    template <class T>
    static T& Make(const std::function<void(T&)>& configure) {
        auto object = std::make_unique<WorldObject>("Node");
        object->AddComponent<LevelNode>().GraphicsObject = &object->AddChild(std::make_unique<WorldObject>());
        T& node = object->AddComponent<T>();
        // The table is built during Instantiate, so actions and repeat mode have to be set before
        // it. Moving the pointer does not move the object, so the reference returned below still
        // names the same node.
        configure(node);
        Instantiate(std::move(object));
        return node;
    }

    // One linear turn of 360 degrees in one second, which at 60 ticks a second is 6 degrees a
    // tick.
    static RotationComponent& MakeFullTurn(ActionRepeatMode mode) {
        return Make<RotationComponent>([&](RotationComponent& node) {
            node.Actions = {{ActionType::Rotate, ActionInterpolationMode::Linear, 1, 360}};
            node.RepeatMode = mode;
        });
    }
};

TEST_F(TickedNodes, ARotationLoopsOnwardTurnsBackOrHoldsItsEnd) {
    Play("");
    using enum ActionRepeatMode;
    // The 60 entries run from 0 at tick 0 to the full 360 at tick 59. Loop adds a whole turn per
    // cycle: tick 70 is 360 + 60, and tick -70 is entry 50 two cycles back, 300 - 720 = -420.
    // PingPong reads the table backwards in its second half, so tick 109 is entry 119 - 109 = 10,
    // or 60 degrees. NoRepeat clamps to the first and last entry.
    const std::tuple<ActionRepeatMode, int, float> cases[] = {
        {Loop, 10, 60},        {Loop, 59, 360},     {Loop, 70, 420},   {PingPong, 60, 360},
        {PingPong, 109, 60},   {PingPong, 130, 60}, {NoRepeat, -1, 0}, {NoRepeat, 10, 60},
        {NoRepeat, 1000, 360}, {Loop, -1, 0},       {Loop, -60, -360}, {Loop, -70, -420}};
    for (const auto& [mode, tick, degrees] : cases)
        EXPECT_NEAR(MakeFullTurn(mode).GetStateForTick(tick), degrees, 1e-3) << int(mode) << " at " << tick;
}

TEST_F(TickedNodes, ATranslationEasesWaitsAndComesBack) {
    Play("saw 50,20 move 4,0 2s wait 1s");
    const auto& path = Find<TranslationComponent>();
    // Two seconds of moving and one of waiting make 180 ticks, and the way back mirrors them, so
    // tick 299 equals tick 359 - 299 = 60. The easing follows a cosine: at tick 30, x is 4 * (1 -
    // cos 45°) / 2 = 0.586, where a linear move would give 1.
    ASSERT_EQ(path.StatesTable().size(), 360u);
    for (const auto& [tick, x] : {std::pair{0, 0.f}, {30, 0.586f}, {60, 2.f}, {150, 4.f}, {299, 2.f}, {420, 2.f}})
        EXPECT_NEAR(path.GetStateForTick(tick).X, x, 1e-3) << tick;
    // Before the start the cycle counts back from its end.
    for (const auto& [tick, loopTick] : {std::pair{-1, 359}, {-2, 358}, {-360, 0}, {-361, 359}})
        EXPECT_EQ(path.GetLoopTickAtTick(tick), loopTick) << tick;
}

TEST_F(TickedNodes, AnEmptyTableAppliesNothing) {
    Play("");
    // Two ways to an empty table: an action that lasts no time, and a node given no actions.
    // NoRepeat matters here because there is no last entry to hold.
    const auto& rotation = Make<RotationComponent>([](RotationComponent& node) { node.Actions = {{.Period = 0}}; });
    const auto& path = Make<TranslationComponent>([](auto& node) { node.RepeatMode = ActionRepeatMode::NoRepeat; });
    Step(3);
    NetworkTickedStatefulNode::ResetAllToInitialState();
    EXPECT_EQ(rotation.GetStateForTick(5), 0);
    EXPECT_EQ(path.GetStateForTick(5), Vec2());
}

TEST_F(TickedNodes, ARestartBeginsEveryCycleAfreshInSinglePlayerOnly) {
    for (const auto mode : {SkimmoGameModeType::FriendlyMatch, SkimmoGameModeType::SinglePlayer}) {
        Play("box 50,20 10x2 turn 100 0.5s", {.GameMode = mode});
        const SceneObject& plank = TerrainInteraction::TryGet(2)->Object();
        Host().Step(200);
        const float before = plank.Rotation();
        GameTypeManager::RestartRoundEvent.Raise();
        // No step lies between the event and this check, so the restart itself has to turn the
        // plank back.
        EXPECT_EQ(plank.Rotation(), mode == SkimmoGameModeType::SinglePlayer ? 0 : before);
    }
    // The last reset tick is shared by all ticked nodes, so a change of scene must clear it or it
    // would carry over into the next level.
    Scenes::ActiveSceneChanged.Raise();
    EXPECT_EQ(NetworkTickedStatefulNode::LastResetTick, 0);
}

TEST_F(TickedNodes, AResetPutsTheBodyBackExactlyAndLeavesTheDrawingInThePresent) {
    Play("box 50,20 10x2 move 20,5 3s spin 50");
    const LevelNode& plank = *LevelNode::Owning(TerrainInteraction::TryGet(2)->Require<Collider2D>());
    Step(20);
    const Vec2 position = plank.PhysicsObject->Position();
    const float rotation = plank.PhysicsObject->Rotation();
    const auto then = Host().Save();

    Step(40);
    const Vec2 drawn = plank.GraphicsObject->Position();
    EXPECT_LT(Distance(drawn, plank.PhysicsObject->Position()), 0.25f);
    // The drawing has to be well away from the saved position, or the last check could not tell
    // whether the reset moved it.
    EXPECT_GT(Distance(drawn, position), 1);

    Host().Restore(then);
    // Compared without a tolerance: the body must return to exactly the saved values, not merely
    // close to them.
    EXPECT_EQ(plank.PhysicsObject->Position(), position);
    EXPECT_EQ(plank.PhysicsObject->Rotation(), rotation);
    EXPECT_EQ(plank.GraphicsObject->Position(), drawn);
}

TEST_F(TickedNodes, ALaserBlinksInItsPhaseAndEndsAtTheFirstSolid) {
    Play("laser 50,30 down on 1s off 0.5s offset 0.25s\nshield 50,10 radius 2\nmagnet 50,20 radius 3");
    const auto& laser = Find<LaserNode>();
    // The cycle is 60 ticks on and 30 off, shifted by 15: lit from 15 to 74, dark from 75 to 104,
    // lit again at 105.
    for (const auto& [tick, isOn] : {std::pair{14, false}, {15, true}, {74, true}, {75, false}, {105, true}})
        EXPECT_EQ(laser.GetStateForTick(tick), isOn) << tick;
    ASSERT_TRUE(TickUntil([&] { return laser.IsLaserActive(); }));
    // The beam goes from height 30 to the top of the shield at 10 + 2, passing through the magnet,
    // which would have stopped it after 7.
    EXPECT_NEAR(laser.BeamLength(), 18, 0.01);
    ASSERT_TRUE(TickUntil([&] { return !laser.IsLaserActive(); }));
    EXPECT_EQ(laser.BeamLength(), 0);
}

TEST_F(TickedNodes, ALaserShinesThroughTheBirdThatItHasKilled) {
    Play("laser 50,30 down off 0s");
    Throw({50, 20}, {}, 2);
    ASSERT_TRUE(Bird().IsStateFlagSet(GameState::DEAD));
    // The beam reaches the ground, 30 below; stopped by the dead bird it would measure about 10.
    EXPECT_NEAR(Find<LaserNode>().BeamLength(), 30, 0.05);
}

TEST_F(TickedNodes, ALaserDoesNotKillABirdThatAResetIsAboutToTakeAway) {
    Play("laser 50,30 down off 0s");
    const auto onTheTee = Host().Save();
    int deaths = 0;
    Bird().BirdStateFlagChangedEvent.Subscribe(this,
                                               [&](GameState flag, GameState) { deaths += flag == GameState::DEAD; });
    Host().Launch({50, 20});
    // Restored before any step, so the bird was placed in the beam but never simulated there.
    Host().Restore(onTheTee);
    EXPECT_EQ(deaths, 0);
    // The same spot does kill once a step has run, which shows that the zero above does not come
    // from missing the beam.
    Throw({50, 20}, {}, 1);
    EXPECT_EQ(deaths, 1);
}

TEST_F(TickedNodes, ARememberedWorldTransformFollowsEveryParentToTheBit) {
    Play("");
    WorldObject& outer = WorldObject::Create("outer");
    WorldObject& inner = WorldObject::Create("inner", &outer);
    WorldObject& node = WorldObject::Create("node", &inner);
    node.SetLocalPosition({1, 2});
    WorldTransformMemo memo;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"the outer turned", [&] { outer.SetLocalRotation(30); }},
        {"the inner moved", [&] { inner.SetLocalPosition({3, -1}); }},
        {"the outer grew", [&] { outer.SetLocalScale({2, 0.5f}); }},
        {"the node turned by -0", [&] { node.SetLocalRotation(-0.f); }},
        {"the inner left the outer", [&] { inner.SetParent(nullptr); }},
    };
    // The changes pile up, each applied on top of those before it, and one memo serves them all.
    for (const auto& [change, make] : changes) {
        make();
        const Affine expected = node.LocalToWorld();
        const Affine remembered = memo.Of(node);
        // Bytes are compared because 0 and -0 are equal to ==, so a memo that checked its inputs
        // that way would miss the turn by -0.
        EXPECT_EQ(std::memcmp(&remembered, &expected, sizeof expected), 0) << "after " << change;
    }
}

} // namespace
} // namespace pw
