#include "Platform/Scene/Scenes.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

class Transitions : public EngineTest {
protected:
    Transitions() { WriteAsset("Scenes/Next.qml", "Scene { WorldObject { TransitionManager {} } }"); }

    TransitionManager& Wipe = WorldObject::Create("Wipe").AddComponent<TransitionManager>();
};

TEST_F(Transitions, TheSceneChangesOnlyWhileTheScreenIsCoveredEvenWhenPaused) {
    Time::SetTimeScale(0);
    float positionAtChange = -1;
    Scenes::ActiveSceneChanged.Subscribe(this, [&] { positionAtChange = Wipe.Position(); });
    const Task<> transition = Wipe.FullTransitionToSceneAsync("Next");
    Step(5);
    EXPECT_TRUE(Wipe.BlocksInput());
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
    EXPECT_FALSE(Wipe.IsLingering());
    Step(30);
    EXPECT_EQ(Wipe.Position(), 0.5f);
    EXPECT_TRUE(Wipe.BlocksInput());
    EXPECT_TRUE(Wipe.IsLingering());

    const Task<> uncovering = Wipe.FadeOutAsync();
    Step();
    EXPECT_FALSE(Wipe.BlocksInput() || Wipe.IsLingering());
    ASSERT_TRUE(StepUntil([&] { return uncovering.IsCompletedSuccessfully(); }));
    EXPECT_FALSE(Wipe.BlocksInput());
}

TEST_F(Transitions, ASceneThatCannotLoadFailsTheTaskAndLeavesTheScreenClear) {
    WriteAsset("Scenes/Unwired.qml", "Scene { WorldObject { FSM_Machine {} } }");
    for (const char* scene : {"Absent", "Unwired"}) {
        const Task<> transition = Wipe.HalfTransitionToSceneAsync(scene);
        ASSERT_TRUE(StepUntil([&] { return transition.IsCompleted(); }));
        EXPECT_THROW(transition.Result(), QmlException);
        EXPECT_EQ(TakeLog("Failed to load scene"), 1);
        EXPECT_FALSE(TransitionManager::IsWaitingForFadeOut());
        EXPECT_EQ(Wipe.Position(), 0);
    }
}

TEST_F(Transitions, ClearingInterruptsAFadeWithoutFailingIt) {
    const Task<> fade = Wipe.FadeInAsync();
    Step(5);
    Wipe.Clear();
    Step();
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_EQ(Wipe.Position(), 0);
}

} // namespace
} // namespace pw
