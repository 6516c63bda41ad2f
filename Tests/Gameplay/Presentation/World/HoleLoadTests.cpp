#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/LayerItem.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Tests/Gameplay/Match/GameTest.h"

#include <QQuickItem>

namespace pw {
namespace {

/// A hole loaded behind the cover into the real game scene, with a window.
class HoleLoad : public GameTest {
protected:
    HoleLoad() {
        Screen::Resize({1280, 720});
        WriteAsset("Courses/Near/First/1.hole",
                   "ground 0,20 300,20\nbounds bottom 0 top 80\ntee 100\ncup 200 green 20");
        Options.Hole = "Courses/Near/First/1";
    }

    static bool IsWorldShown() { return Screen::Backdrop()->isVisible(); }

    /// Launches, and steps until the end of the frame that makes the hole.
    [[nodiscard]] bool UntilTheHoleIsMade() {
        Launch();
        return StepUntil([] { return LevelManager::Current() != nullptr; });
    }
};

TEST_F(HoleLoad, TheHoleIsDrawnFromTheFrameAfterItIsMadeAndBeforeTheCoverLifts) {
    ASSERT_TRUE(UntilTheHoleIsMade());
    EXPECT_FALSE(IsWorldShown());
    ASSERT_EQ(TransitionManager::Instance()->Position(), 0.5f);
    Step();
    EXPECT_TRUE(IsWorldShown());
    EXPECT_EQ(TransitionManager::Instance()->Position(), 0.5f);
    ASSERT_TRUE(
        StepUntil([] { return !TransitionManager::IsWaitingForFadeOut() && !TransitionManager::IsTransitioning(); }));
    EXPECT_TRUE(IsWorldShown());
}

TEST_F(HoleLoad, LeavingBeforeTheHoleIsDrawnLeavesNothingHeldBack) {
    ASSERT_TRUE(UntilTheHoleIsMade());
    ASSERT_FALSE(IsWorldShown());
    // As the pause menu leaves, here for a scene of nothing.
    WriteAsset("Scenes/Elsewhere.qml", "Scene {}");
    Game()->ExitGame();
    const Task<> leaving = TransitionManager::Instance()->FullTransitionToSceneAsync("Elsewhere");
    ASSERT_TRUE(StepUntil([&] { return leaving.IsCompletedSuccessfully(); }));
    EXPECT_TRUE(IsWorldShown());
    EXPECT_EQ(LevelManager::Current(), nullptr);
}

} // namespace
} // namespace pw
