/*
 * Runs the game scene frame by frame and checks which virtual camera is active, where the main
 * camera looks and how much it shows. The fixture sizes the screen and writes the hole before a
 * test starts it, so a test that needs another hole overwrites the same file first. Tests then
 * flap, move the bird or raise touch events, and step before they read the view. Showcases counts
 * completion events over a whole test.
 */
#include "Platform/Render/Cameras/Camera.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/Gameplay/Presentation/Camera/SkimmoCameraController.h"
#include "Scripts/Gameplay/Presentation/Camera/SkimmoTouchInputListener.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"
#include "Tests/Gameplay/Match/GameTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

/// In the real game scene, on a hole 300 wide and 80 high.
class GameCamera : public GameTest {
protected:
    GameCamera() {
        Screen::Resize({2000, 1000});
        WriteAsset("Courses/Near/First/1.hole",
                   "ground 0,20 300,20\nbounds bottom 0 top 80\ntee 100\ncup 200 green 20");
        SkimmoCameraController::CameraShowcaseHoleAnimationCompletedEvent.Subscribe(this, [this] { ++Showcases; });
    }

    void Start() { StartHole("Courses/Near/First/1"); }
    void StartAndSettle() {
        Start();
        // PlayerCamera becomes active while the view is still blending towards it, so position and
        // size are steady only once the blend ends. The name is checked first because the brain
        // may not exist yet.
        ASSERT_TRUE(StepUntil([] { return Shot() == "PlayerCamera" && !Scenes::Find<CameraBrain>()->IsBlending(); }));
    }

    static std::string Shot() {
        const auto* brain = Scenes::Find<CameraBrain>();
        return brain && brain->ActiveVirtualCamera() ? brain->ActiveVirtualCamera()->Name() : "";
    }
    static Vec2 View() { return Camera::Main()->Object().Position(); }
    // Half the height of the view in world units; half the width is this times the aspect.
    static float Size() { return Camera::Main()->OrthographicSize; }

    int Showcases = 0;
};

TEST_F(GameCamera, ANewHoleIsShownFromCupToTeeAndThenTheBirdIsFollowed) {
    std::vector<std::string> shots;
    std::vector<double> cuts;
    // Subscribed before the start so that no shot is missed. A shot is stored only when it differs
    // from the last, and cuts holds its starting time at the same index.
    CameraBrain::CameraUpdated.Subscribe(this, [&] {
        if (LevelManager::Current() && (shots.empty() || shots.back() != Shot())) {
            shots.push_back(Shot());
            cuts.push_back(Time::Now());
        }
        if (Shot() == "FlagCamera") {
            EXPECT_NEAR(View().X, 200, 1);
        }
    });
    StartAndSettle();
    EXPECT_THAT(shots, testing::ElementsAre("FlagCamera", "TeeOffCamera", "PlayerCamera"));
    EXPECT_NEAR(cuts.at(1) - cuts.at(0), 0.5, 2 * Frame);
    EXPECT_EQ(Showcases, 1);
    // The bird on the tee is held where the cup, 100 to its right, shows too.
    const float halfWidth = Size() * Camera::Aspect();
    EXPECT_LT(View().X - halfWidth, 100 - 2);
    EXPECT_GT(View().X + halfWidth, 200 + 3);
}

TEST_F(GameCamera, ARestartGoesStraightToTheBirdAndEndsOnlyTheShowcaseThatItCutShort) {
    int loads = 0;
    std::vector<std::string> shotsAfterLoads;
    const auto restart = [&] {
        const int before = loads;
        Rules()->RestartRound();
        // A failed assertion leaves only this lambda, which is why the calls are wrapped in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(StepUntil([&] { return loads > before; }));
        StepSeconds(3);
    };
    Start();
    Game()->LevelLoadedEvent.Subscribe(this, [&] { ++loads; });
    CameraBrain::CameraUpdated.Subscribe(this, [&] {
        // Shots before the first restart are skipped, as the opening showcase rightly shows the
        // flag.
        if (loads > 0 && Shot() != "PlayerCamera")
            shotsAfterLoads.push_back(Shot());
    });
    ASSERT_TRUE(StepUntil([] { return Shot() == "FlagCamera"; }));

    ASSERT_NO_FATAL_FAILURE(restart());
    EXPECT_EQ(Showcases, 1);
    ASSERT_NO_FATAL_FAILURE(restart());
    // No showcase was running this time, so the count stays at 1.
    EXPECT_EQ(Showcases, 1);
    EXPECT_THAT(shotsAfterLoads, testing::IsEmpty());
    EXPECT_EQ(Shot(), "PlayerCamera");
}

TEST_F(GameCamera, AFlapDuringTheShowcaseStillLetsItComplete) {
    Options.Hole = "Courses/Near/First/1";
    Launch();
    ASSERT_TRUE(StepUntil([] { return Shot() == "FlagCamera" && MyBird(); }));
    Step();
    MyBird()->LocalPlayerInputReceivedEvent.Raise({});
    EXPECT_TRUE(StepUntil([&] { return Showcases == 1; }));
    EXPECT_EQ(Shot(), "PlayerCamera");
}

TEST_F(GameCamera, ZoomFollowsPinchesAndNeverShowsMoreThanTheLevel) {
    StartAndSettle();
    EXPECT_FLOAT_EQ(Size(), 36.25f);

    // A negative pinch zooms in; this one is large enough to reach the end of the zoom setting.
    SkimmoTouchInputListener::PinchEvent.Raise(-500);
    Step();
    EXPECT_EQ(SettingsManager::Zoom().Value(), 1);
    EXPECT_FLOAT_EQ(Size(), 15);

    SkimmoTouchInputListener::PinchEvent.Raise(500);
    Step();
    // The level is 80 high, so half the view's height stays just under 40.
    EXPECT_FLOAT_EQ(Size(), 39.9995f);

    Screen::Resize({5000, 1000});
    Step();
    // At an aspect of 5 the width of 300 is the tighter limit: 300 / (2 * 5) = 30.
    EXPECT_FLOAT_EQ(Size(), 29.9995f);
}

TEST_F(GameCamera, APanStopsAtTheBoundsAndAFlapBringsTheViewBack) {
    StartAndSettle();
    const float start = View().X;
    // The view moves against the drag, as if the finger held the world.
    SkimmoTouchInputListener::DragEvent.Raise({-10, 0});
    Step();
    EXPECT_NEAR(View().X, start + 10, 0.1f);

    SkimmoTouchInputListener::DragEvent.Raise({900, 0});
    Step();
    EXPECT_NEAR(Camera::Main()->VisibleArea().Min.X, 0, 0.01f);
    // The excess of the drag before must not be stored: a small drag back moves the view at once,
    // from 0 to 5.
    SkimmoTouchInputListener::DragEvent.Raise({-5, 0});
    Step();
    EXPECT_NEAR(Camera::Main()->VisibleArea().Min.X, 5, 0.01f);

    Flap(ControlDirection::RIGHT);
    StepSeconds(1.5);
    EXPECT_EQ(Shot(), "PlayerCamera");
    EXPECT_NEAR(View().X, MyBird()->Object().Position().X, 12);
}

TEST_F(GameCamera, AFallingBirdSeesWhereItWillLand) {
    // Bounds 280 high leave room for a long fall onto the ground at 20.
    WriteAsset("Courses/Near/First/1.hole", "ground 0,20 300,20\nbounds bottom -60 top 220\ntee 100\ncup 200");
    StartAndSettle();
    MyBird()->Reposition(SkimmoBirdPosition::Free({100, 170}, ControlDirection::RIGHT),
                         Game()->CurrentlySimulatingTick() + 1, false, GameState::UNDEFINED, GameState::ON_TEE);
    StepSeconds(1);
    // The starting height only lets the loop begin; it ends just above the ground.
    for (float height = 150; height > 25; height = MyBird()->Object().Position().Y) {
        Step();
        // The bird must keep at least a quarter of the view's height below it, as Size is half
        // that height.
        ASSERT_GT(MyBird()->Object().Position().Y - Camera::Main()->VisibleArea().Min.Y, 0.5f * Size()) << height;
    }
}

TEST_F(GameCamera, ItClosesInOnTheGreenUnlessThePlayerPans) {
    StartAndSettle();
    // This is 14 short of the cup.
    MyBird()->Reposition(SkimmoBirdPosition::Free({186, 22}, ControlDirection::RIGHT),
                         Game()->CurrentlySimulatingTick() + 1, false, GameState::UNDEFINED, GameState::ON_TEE);
    StepSeconds(3);
    EXPECT_EQ(Shot(), "GreenCamera");
    EXPECT_FLOAT_EQ(Size(), 31.25f);

    // Even a drag of one unit takes the view from the green camera.
    SkimmoTouchInputListener::DragEvent.Raise({1, 0});
    Step(5);
    EXPECT_EQ(Shot(), "PanCamera");
}

} // namespace
} // namespace pw
