#include "Platform/Scene/Scenes.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

class Transitions : public EngineTest {
protected:
    // The scene brings a TransitionManager of its own, so loading it also tests that a second one
    // does not stay beside Wipe.
    Transitions() { WriteAsset("Scenes/Next.qml", "Scene { WorldObject { TransitionManager {} } }"); }

    TransitionManager& Wipe = WorldObject::Create("Wipe").AddComponent<TransitionManager>();
};

TEST_F(Transitions, TheSceneChangesOnlyWhileTheScreenIsCoveredEvenWhenPaused) {
    // With game time stopped, the wipe can finish only if it does not depend on scaled time.
    Time::SetTimeScale(0);
    // Starts at a value other than 0.5, so the later check also fails if the scene never changes.
    float positionAtChange = -1;
    Scenes::ActiveSceneChanged.Subscribe(this, [&] { positionAtChange = Wipe.Position(); });
    const Task<> transition = Wipe.FullTransitionToSceneAsync("Next");
    Step(5);
    EXPECT_TRUE(Wipe.BlocksInput());
    // A fade asked for during a transition is refused with a log entry, and its task is already
    // complete, so a caller awaiting it does not hang.
    EXPECT_TRUE(Wipe.FadeInAsync().IsCompleted());
    EXPECT_EQ(TakeLog("Cannot perform FadeInAsync"), 1);

    ASSERT_TRUE(StepUntil([&] { return transition.IsCompletedSuccessfully(); }));
    EXPECT_EQ(positionAtChange, 0.5f);
    EXPECT_EQ(Wipe.Position(), 0);
    EXPECT_FALSE(Wipe.BlocksInput() || TransitionManager::IsWaitingForFadeOut());
    EXPECT_EQ(Scenes::FindAll<TransitionManager>(), std::vector{&Wipe});
}

TEST_F(Transitions, ACoveredScreenTakesNoTapsUntilItBeginsToUncoverAndShowsThatItWaits) {
    const Task<> transition = Wipe.HalfTransitionToSceneAsync("Next");
    ASSERT_TRUE(StepUntil([&] { return transition.IsCompletedSuccessfully(); }));
    // Reaching the cover is not yet a wait. The sign appears only after the screen has stayed
    // covered for a while, here within 30 frames.
    EXPECT_FALSE(Wipe.IsLingering());
    Step(30);
    EXPECT_EQ(Wipe.Position(), 0.5f);
    EXPECT_TRUE(Wipe.BlocksInput());
    EXPECT_TRUE(Wipe.IsLingering());

    const Task<> uncovering = Wipe.FadeOutAsync();
    Step();
    // Input is free again after the first frame of uncovering, not only once the wipe has gone.
    EXPECT_FALSE(Wipe.BlocksInput() || Wipe.IsLingering());
    ASSERT_TRUE(StepUntil([&] { return uncovering.IsCompletedSuccessfully(); }));
    EXPECT_FALSE(Wipe.BlocksInput());
}

TEST_F(Transitions, ASceneThatCannotLoadFailsTheTaskAndLeavesTheScreenClear) {
    // This file exists, but its FSM_Machine has no startingState. It must fail in the same way as
    // a scene with no file.
    WriteAsset("Scenes/Unwired.qml", "Scene { WorldObject { FSM_Machine {} } }");
    for (const char* scene : {"Absent", "Unwired"}) {
        const Task<> transition = Wipe.HalfTransitionToSceneAsync(scene);
        // Waits for completion of either kind, because this task is expected to fail. Result then
        // throws the stored error.
        ASSERT_TRUE(StepUntil([&] { return transition.IsCompleted(); }));
        EXPECT_THROW(transition.Result(), QmlException);
        EXPECT_EQ(TakeLog("Failed to load scene"), 1);
        EXPECT_FALSE(TransitionManager::IsWaitingForFadeOut());
        EXPECT_EQ(Wipe.Position(), 0);
    }
}

/// Whether the world is held back from drawing, or only prepared under the cover, as the game's window keeps it.
class WorldDisplay final : public SceneDisplay {
public:
    enum class World { Shown, Held, Prepared };

    WorldDisplay() { Scenes::SetDisplay(this); }
    // Unregisters, so that Scenes keeps no pointer to a display that has gone out of scope with
    // its test.
    ~WorldDisplay() override { Scenes::SetDisplay(nullptr); }

    void Hold(Scene&) override { HoldWorld(); }
    // Returns true only when it changes something. A call while the world is Held or Prepared
    // leaves that stage alone, so progress is not thrown back.
    bool HoldWorld() override {
        if (State != World::Shown)
            return false;
        State = World::Held;
        return true;
    }
    // Moves one stage on and tells whether more is left: Held becomes Prepared and returns true,
    // Prepared becomes Shown and returns false.
    bool ShowMore() override {
        State = State == World::Held ? World::Prepared : World::Shown;
        return State != World::Shown;
    }
    void ShowAll() override { State = World::Shown; }

    World State = World::Shown;
};

TEST_F(Transitions, WhatAFrameMakesBehindTheCoverIsPreparedAndShownInFramesOfItsOwnAndUncoveringShowsItAtOnce) {
    using World = WorldDisplay::World;
    WorldDisplay display;
    TransitionManager::DrawWorldInNextFrame();
    // Nothing covers the screen yet, so the request must not hide the world.
    EXPECT_EQ(display.State, World::Shown);

    const Task<> covering = Wipe.HalfTransitionToSceneAsync("Next");
    ASSERT_TRUE(StepUntil([&] { return covering.IsCompletedSuccessfully(); }));
    ASSERT_EQ(display.State, World::Shown);
    // Asked twice in a frame, it still takes the world one step a frame.
    TransitionManager::DrawWorldInNextFrame();
    TransitionManager::DrawWorldInNextFrame();
    EXPECT_EQ(display.State, World::Held);
    Step();
    EXPECT_EQ(display.State, World::Prepared);
    Step();
    EXPECT_EQ(display.State, World::Shown);

    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one list.
    for (const auto uncover :
         {+[](TransitionManager& wipe) { wipe.FadeOutAsync(); }, +[](TransitionManager& wipe) { wipe.Clear(); }}) {
        // The first pass finds the screen still covered by the transition above. The second must
        // cover it again, because the first pass uncovered it.
        if (Wipe.Position() != 0.5f) {
            const Task<> fade = Wipe.FadeInAsync();
            ASSERT_TRUE(StepUntil([&] { return fade.IsCompletedSuccessfully(); }));
        }
        TransitionManager::DrawWorldInNextFrame();
        ASSERT_EQ(display.State, World::Held);
        uncover(Wipe);
        // Checked with no frame in between: the world has to be visible as soon as uncovering is
        // asked for.
        EXPECT_EQ(display.State, World::Shown);
        ASSERT_TRUE(StepUntil([] { return !TransitionManager::IsTransitioning(); }));
        EXPECT_EQ(display.State, World::Shown);
    }
}

/// Holds a scene that takes a second of frames to show a part at a time.
class SlowDisplay final : public SceneDisplay {
public:
    SlowDisplay() { Scenes::SetDisplay(this); }
    ~SlowDisplay() override { Scenes::SetDisplay(nullptr); }

    void Hold(Scene&) override { PartsLeft = 60; }
    bool HoldWorld() override { return false; }
    // With 60 parts, 59 calls return true and the 60th returns false. The first test stops the
    // count from going below zero.
    bool ShowMore() override { return PartsLeft > 0 && --PartsLeft > 0; }
    void ShowAll() override { PartsLeft = 0; }

    int PartsLeft = 0;
};

TEST_F(Transitions, AReadySceneShownAPartAFrameRaisesNoSignOfWaiting) {
    SlowDisplay display;
    const Task<> transition = Wipe.HalfTransitionToSceneAsync("Next");
    ASSERT_TRUE(StepUntil([&] { return display.PartsLeft > 0; }));
    // Checked after every frame, since 60 frames of showing parts is longer than the 30 that bring
    // up the sign on an idle cover.
    while (!transition.IsCompleted()) {
        Step();
        ASSERT_FALSE(Wipe.IsLingering()) << display.PartsLeft << " parts left";
    }
    EXPECT_TRUE(transition.IsCompletedSuccessfully());
    // Still covered, the wait counts again.
    Step(30);
    EXPECT_TRUE(Wipe.IsLingering());
}

TEST_F(Transitions, ClearingInterruptsAFadeWithoutFailingIt) {
    const Task<> fade = Wipe.FadeInAsync();
    Step(5);
    Wipe.Clear();
    Step();
    // The interrupted task ends as a success, so code awaiting the fade continues normally and
    // gets no exception.
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_EQ(Wipe.Position(), 0);
}

} // namespace
} // namespace pw
