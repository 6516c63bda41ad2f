/*
 * Tests separate pieces of the match screen: the blur of the game camera, the lag symbol, the exit
 * popup and the HUD button. Each test creates only the piece it needs, from scene text or a stored
 * template, then steps time and checks what is visible or which menu is active.
 */
#include "Platform/Render/WorldView.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Label.h"
#include "Scripts/Gameplay/Simulation/Loop/NetworkUtils.h"
#include "Scripts/UI/Buttons/SkimmoButton.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/Screen/BlurGameCamera.h"
#include "Scripts/UI/Screen/OverlayBackground.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

using MatchScreenParts = ScreenTest;

TEST_F(MatchScreenParts, EachBlurTakesOverFromTheLastAndNoneOutlivesTheScene) {
    SceneObject& holder = Show("WorldObject { BlurGameCamera {} }");
    BlurGameCamera& camera = *BlurGameCamera::Instance();
    camera.Blur(0.5f);
    // Removes the blur while its 0.5 s fade in has barely begun. Were that fade still running, the
    // radius would climb again during the next second.
    camera.Unblur(0);
    StepSeconds(1);
    EXPECT_EQ(WorldView::BlurRadius(), 0);

    camera.Blur(0);
    camera.Unblur(1);
    StepSeconds(0.2);
    // Starts from the radius the slow unblur has reached, not from 0. With only part of the way
    // left, it is complete after 0.3 s although 0.5 was asked for.
    const Task<> blur = camera.Blur(0.5f);
    EXPECT_GT(WorldView::BlurRadius(), 0.5f);
    StepSeconds(0.3);
    EXPECT_TRUE(blur.IsCompleted());
    // Long enough for the replaced 1 s unblur to have ended, so the radius of 1 shows that it no
    // longer acts.
    StepSeconds(1);
    EXPECT_EQ(WorldView::BlurRadius(), 1);

    // The radius belongs to WorldView and not to the camera object, so it has to be reset when
    // that object goes.
    holder.DestroyImmediate();
    EXPECT_EQ(WorldView::BlurRadius(), 0);
}

TEST_F(MatchScreenParts, TheLagSymbolPulsesWhileReportsComeAndThenGoes) {
    const CanvasGroup& symbol = Instantiate<CanvasGroup>("Hud/LagIndicator");
    EXPECT_EQ(symbol.Alpha(), 0);
    for (int pulse = 0; pulse < 3; ++pulse) {
        // One report per round brings the symbol to full alpha, after which it sinks below 0.55
        // and waits for the next. Without a fourth report it fades out completely.
        NetworkUtils::NetworkIssueDetectedEvent.Raise();
        EXPECT_TRUE(StepUntil([&] { return symbol.Alpha() == 1; }, 0.6));
        EXPECT_TRUE(StepUntil([&] { return symbol.Alpha() < 0.55f; }, 1.5));
    }
    StepSeconds(1.5);
    EXPECT_EQ(symbol.Alpha(), 0);
}

TEST_F(MatchScreenParts, TheExitPopupSurvivesBeingCoveredAndIsGoneOnceClosed) {
    Instantiate("App/Dimmer");
    // A Ref tests false once its object is destroyed, which is how the checks below tell a closed
    // popup from a covered one.
    const Ref<MenuPanel> popup = &Instantiate<MenuPanel>("Hud/ExitMatchPopup");
    const Ref<MenuPanel> cover = &Instantiate<MenuPanel>("Hud/ExitMatchPopup");
    StepSeconds(1.5);
    ASSERT_EQ(MenuPanel::ActiveMenu(), cover.Get());

    // Lands beside the popup and closes only the upper one.
    Tap(Vec2(50, 50));
    StepSeconds(1);
    EXPECT_FALSE(cover);
    ASSERT_EQ(MenuPanel::ActiveMenu(), popup.Get());

    Tap("No");
    StepSeconds(1);
    EXPECT_FALSE(popup);
    // The dimmer is shared by both popups and may go only with the last.
    EXPECT_FALSE(OverlayBackground::Instance()->IsShowing());
}

TEST_F(MatchScreenParts, AHudButtonActsOnTheTouchUnlessItIsFadedOut) {
    Show(R"(Image {
        id: picture; objectName: "Button"; size: "200,200"
        SkimmoButton {}
        SkimmoButtonIcon { iconImage: picture; iconSprite: "Art/UI/Icons/Pause.svg" }
        SkimmoButtonText { label: caption }
        Label { id: caption; objectName: "Caption"; text: "Go" }
    })");
    int clicks = 0;
    auto& button = Find<SkimmoButton>("Button");
    button.ButtonInstanceClickedEvent.Subscribe(this, [&] { ++clicks; });
    // The click counts on the press, before any release.
    Press(CenterOf("Button"));
    EXPECT_EQ(clicks, 1);
    Release(CenterOf("Button"));

    // Fades picture and caption together and makes the button ignore touches, so the count stays
    // at 1.
    button.SetClickable(false);
    Tap("Button");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Find<Image>("Button").Alpha(), 0.25f);
    EXPECT_EQ(Find<Label>("Caption").Alpha(), 0.25f);
    button.SetClickable(true);
    EXPECT_EQ(Find<Label>("Caption").Alpha(), 1);
}

} // namespace
} // namespace pw
