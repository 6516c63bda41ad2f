/*
 * Puts simulated fingers on the flap buttons during a running hole and reads the input that
 * reaches the local bird. Each test begins once that bird is active, and the fixture's helpers
 * look up the bird and the panel afresh through their singletons.
 */
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/UI/Hud/SkimmoInputHUDPanel.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

using enum FlapInput::State;

class TouchControls : public ScreenTest {
protected:
    void SetUp() override {
        LaunchOptions::Current = {.Port = 0};
        LaunchOptions::Current.Hole = "Courses/Meadow/FirstFlight/01";
        Instantiate("App/AppFlow");
        // Held() uses the bird without a null check, so it may be called only after this wait has
        // seen one.
        ASSERT_TRUE(StepUntil([] { return Bird() && Bird()->IsStateFlagSet(GameState::ACTIVE); }, 30));
        StepSeconds(1);
    }
    void TearDown() override { MatchScreen::IsTutorialActive = {}; }

    static SkimmoNetworkBird* Bird() {
        const auto game = SkimmoNetworkGameManager::Singleton();
        return game ? game->FindLocalNetworkBird() : nullptr;
    }
    static FlapInput::State Held() { return Bird()->LocalInputState(); }
    static SkimmoInputHUDPanel& Panel() { return *SkimmoInputHUDPanel::Instance(); }
};

TEST_F(TouchControls, HidingLetsGoOfAHeldButtonAndSendsNothingMore) {
    const Vec2 left = CenterOf("FlapLeft");
    Press(left);
    // The finger slides off to the middle of the screen, yet the button it started on stays held.
    Move({960, 540});
    EXPECT_EQ(Held(), LEFT_DOWN);
    EXPECT_TRUE(Panel().IsFlapLeftPressed());

    Panel().HideTouchControls(false);
    EXPECT_EQ(Held(), NONE_DOWN);
    Release({960, 540});
    Press(left);
    EXPECT_EQ(Held(), NONE_DOWN);
    Release(left);

    Panel().ShowTouchControls(true);
    StepSeconds(1);
    EXPECT_EQ(Find<CanvasGroup>("TouchControls").Alpha(), 1);
    Press(left);
    EXPECT_EQ(Held(), LEFT_DOWN);
}

TEST_F(TouchControls, TheSidesFlapOnlyWhileTheSettingAsksForThem) {
    const Vec2 side{1800, 600};
    Tap(side);
    EXPECT_EQ(Bird()->FlapCount(), 0);

    SettingsManager::Controls().SetValue(ControlType::ButtonsAndSides);
    Press(side);
    EXPECT_EQ(Held(), RIGHT_DOWN);
    // The finger is still down here: the change of setting alone has to let go.
    SettingsManager::Controls().SetValue(ControlType::ButtonsOnly);
    EXPECT_EQ(Held(), NONE_DOWN);
}

TEST_F(TouchControls, AButtonThatATutorialHasPutAwayComesBackOnlyAfterIt) {
    Find("FlapLeft").SetActive(false);
    // The order matters: the round with a tutorial must leave the button away, so that the next
    // round has something to bring back.
    for (const bool isTutorialActive : {true, false}) {
        MatchScreen::IsTutorialActive = [=] { return isTutorialActive; };
        Panel().HideTouchControls(true);
        Panel().ShowTouchControls(true);
        EXPECT_EQ(Find("FlapLeft").IsActiveSelf(), !isTutorialActive);
    }
}

} // namespace
} // namespace pw
