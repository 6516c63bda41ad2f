/*
 * Checks the services that place or cover things on screen: the dimmer behind dialogs, relative
 * canvas order, the safe area, moves past the screen edge, the scaling of sliced borders and the
 * scene wipe. The fixture creates the persistent objects first, since the dimmer and the wipe are
 * reached through their shared instances. Most tests make a call, step time past its fade and
 * compare the final state, while some look in mid-fade to see what already holds.
 */
#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Pointers.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Scripts/UI/Screen/OverlayBackground.h"
#include "Scripts/UI/Screen/SendOffscreen.h"
#include "Scripts/UI/Widgets/ImageExtensions.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

class ScreenServices : public ScreenTest {
protected:
    ScreenServices() { GameApp::CreatePersistentObjects(); }

    static OverlayBackground& Dimmer() { return *OverlayBackground::Instance(); }
    // Two alphas multiply into what is seen: 0.8 on the graphic under a group at 0.5 gives 0.4.
    // Checking one alone could miss a dimmer hidden by the other.
    float DimmerOpacity() { return Dimmer().Require<Graphic>().Alpha() * Dimmer().Require<CanvasGroup>().Alpha(); }
    // A point near the corner is used to stay clear of content in the middle of the screen.
    bool DimmerBlocks() { return Pointers::Hit({10, 10}) == &Dimmer().Object(); }
};

TEST_F(ScreenServices, TheDimmerEndsAsTheLastCallAskedEvenWhilePaused) {
    // With scaled time stopped, the fades can only finish if they run on real time.
    Time::SetTimeScale(0);
    Show("RectItem { objectName: 'dialog'; Canvas { sortingOrder: 10 } }");
    Dimmer().ShowBackground(Find<Canvas>("dialog"));
    // One below the dialog's 10, so the dimmer covers everything but the dialog.
    EXPECT_EQ(Dimmer().SortingOrder(), 9);
    EXPECT_TRUE(DimmerBlocks());
    Step(3);
    Dimmer().Hide(0.1f);
    // Touches pass again as soon as hiding starts, not when the 0.1 s fade ends.
    EXPECT_FALSE(DimmerBlocks());
    StepSeconds(1);
    EXPECT_EQ(Dimmer().Require<Graphic>().Alpha(), 0);

    // These calls all fall in one frame. The last ShowBackground decides the opacity, 0.5 and not
    // 0.8 or 0, and the spinner asked for in between stays.
    Dimmer().ShowBackground(0.3f, 0.8f);
    Dimmer().Hide();
    Dimmer().ShowLoadingSpinner();
    Dimmer().ShowBackground(0.3f, 0.5f);
    StepSeconds(1);
    EXPECT_EQ(DimmerOpacity(), 0.5f);
    EXPECT_TRUE(Find("Spinner").IsActiveSelf());

    WriteAsset("Scenes/Empty.qml", "Scene {}");
    // The scene change clears dimmer and spinner at once: no time is stepped before the checks.
    Scenes::Load("Empty");
    EXPECT_EQ(DimmerOpacity(), 0);
    EXPECT_FALSE(DimmerBlocks());
    EXPECT_FALSE(Find("Spinner").IsActiveSelf());
}

TEST_F(ScreenServices, TheDimmersSecondTextCrossFades) {
    WriteAsset("Strings/Main/test.json", R"({"FIRST": "one", "SECOND": "two"})");
    // The strings are written before the restart so that the new engine can load them. The
    // persistent objects are then created again.
    RestartEngine();
    GameApp::CreatePersistentObjects();
    const auto& label = Find<Label>("Text");
    Dimmer().ShowText(LocalizedString("FIRST"));
    Dimmer().ShowText(LocalizedString("SECOND"));
    // The old text fades out before the new one replaces it, so after 0.1 s the label still reads
    // "one". By 0.45 s the swap and the fade in are done.
    StepSeconds(0.1);
    EXPECT_EQ(label.Text(), "one");
    EXPECT_LT(label.Alpha(), 1);
    StepSeconds(0.35);
    EXPECT_EQ(label.Text(), "two");
    EXPECT_EQ(label.Alpha(), 1);
}

TEST_F(ScreenServices, ARelativeCanvasFollowsItsRoot) {
    Show(R"(RectItem { objectName: 'root'; Canvas { sortingOrder: 10 }
        RectItem { objectName: 'a'; Canvas {} CanvasRelativeSortOverride { relativeSortOrder: 2 } } })");
    EXPECT_EQ(Find<Canvas>("a").SortingOrder(), 12);
    Find<Canvas>("root").SetSortingOrder(50);
    // The new order, 50 + 2, is picked up on the next step.
    Step();
    EXPECT_EQ(Find<Canvas>("a").SortingOrder(), 52);
}

TEST_F(ScreenServices, TheSafeAreaGivesUpOnlySidesWithANotch) {
    Screen::Resize({2400, 1080});
    Show(R"(RectItem { RectItem { objectName: 'plain'; ScreenSafeAreaConfiner {} }
        RectItem { objectName: 'even'; ScreenSafeAreaConfiner { horizontalSymmetry: true } } })");
    struct Case {
        std::vector<Rect> Cutouts;
        Rect Plain, Even;
    };
    const Rect whole{{0, 0}, {2400, 1080}};
    // The safe area insets are 100 left, 50 right and 40 top. A cutout touching a side costs 70 of
    // the 100 on the left, 35 of the 50 on the right and 20 of the 40 at the top. Symmetry repeats
    // the side inset opposite, so 70 on the left also gives 2400 - 70 = 2330. The last cutout
    // touches no edge and costs nothing.
    const Case cases[] = {
        {{}, whole, whole},
        {{{{0, 500}, {100, 580}}}, {{70, 0}, {2400, 1080}}, {{70, 0}, {2330, 1080}}},
        {{{{2300, 1000}, {2400, 1080}}}, {{0, 0}, {2365, 1060}}, {{35, 0}, {2365, 1060}}},
        {{{{1100, 500}, {1300, 580}}}, whole, whole},
    };
    float bottom = 0;
    for (const auto& [cutouts, plain, even] : cases) {
        // The bottom inset runs from 1 to 4, which gives each case its own safe area and labels a
        // failure. No cutout touches that side, so the expected rectangles still start at 0.
        Screen::SetSafeArea({{100, ++bottom}, {2350, 1040}}, cutouts);
        Step();
        for (const auto& [name, expected] : {std::pair("plain", plain), std::pair("even", even)}) {
            const Rect actual = Find(name).WorldRect();
            EXPECT_LT(Distance(actual.Min, expected.Min) + Distance(actual.Max, expected.Max), 0.1f) << name << bottom;
        }
    }
}

TEST_F(ScreenServices, AnItemIsSentTwiceItsSizePastTheEdge) {
    Show("RectItem { RectItem { objectName: 'a'; anchor: Anchor.TopLeft; size: '100,50'; scale: '2,2' } }");
    TransformExtensions::SendOffscreen(Find("a"), ScreenEdge::Right, 0);
    // Scaled by 2 the item measures 200 by 100. Twice its width past the right edge is 1920 + 400
    // = 2320, and twice its height below the bottom is -200. The other coordinate is left alone.
    EXPECT_EQ(Find("a").Position(), Vec2(2320, 1080));
    TransformExtensions::SendOffscreen(Find("a"), ScreenEdge::Bottom, 0.3f);
    StepSeconds(0.4);
    EXPECT_LT(Distance(Find("a").Position(), {2320, -200}), 0.01f);
}

TEST_F(ScreenServices, ASlicedImagesBordersAreScaledByThePriority) {
    using enum ImageExtensions::ImageNormalizationPriority;
    Show("Image { objectName: 'a'; size: '50,200'; sprite: 'Art/UI/Disc.svg'; mode: Image.Sliced; border: 14 }");
    auto& image = Find<Image>("a");
    // Width asks for 2 and Height for 0.5 on this tall item, and Min and Max pick the smaller and
    // the larger of the two.
    for (const auto& [priority, expected] : {std::pair(Width, 2.0f), {Height, 0.5f}, {Min, 0.5f}, {Max, 2.0f}}) {
        ImageExtensions::NormalizePPU(image, priority, true);
        EXPECT_EQ(image.PixelsPerUnitMultiplier(), expected);
    }
    // The loop ends with the multiplier at 2, so the 1 below shows that it is computed afresh from
    // the new size.
    image.SetSizeDelta({400, 200});
    ImageExtensions::NormalizePPU(image, Width, true);
    EXPECT_EQ(image.PixelsPerUnitMultiplier(), 1);
}

TEST_F(ScreenServices, TheGalleryChangesScenesBehindTheWipeAndOpensAPopupOverTheDimmer) {
    Scenes::Load("WidgetGallery");
    Step(3);
    // A few steps into the load the wipe covers the screen and takes the touches. The second that
    // follows lets it clear, so that the tap can reach the button.
    EXPECT_EQ(Pointers::Hit({10, 10}), &TransitionManager::Instance()->Object());
    StepSeconds(1);
    Tap("OpenPopup");
    StepSeconds(0.5);
    ASSERT_EQ(MenuPanel::ActiveMenu(), &Find<MenuPanel>("Popup"));
    EXPECT_EQ(DimmerOpacity(), 0.8f);

    // The first tap only leads from the popup back to Controls. It takes the second to reach the
    // next scene.
    Tap("NextPage");
    StepSeconds(1);
    ASSERT_EQ(MenuPanel::ActiveMenu(), &Find<MenuPanel>("Controls"));
    Tap("NextPage");
    StepSeconds(1);
    EXPECT_EQ(Scenes::Active().Name(), "GalleryPictures");
    EXPECT_EQ(MenuPanel::ActiveMenu(), &Find<MenuPanel>("Pictures"));
}

} // namespace
} // namespace pw
