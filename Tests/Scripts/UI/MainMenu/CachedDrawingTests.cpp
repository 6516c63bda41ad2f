#include "Platform/Core/Application.h"
#include "Platform/Ui/CachedDrawing.h"
#include "Platform/Ui/Label.h"
#include "Platform/Ui/Screen.h"
#include "Tests/Platform/Render/PictureTest.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QImage>

namespace pw {
namespace {

/// On a real window, with the real shaders.
class CachedDrawingTest : private RealWindowRequest, public ScreenTest {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            GTEST_SKIP() << "There is no display.";
        // Units that are not whole pixels, and a button off the grid of pixels: a picture that was not on the
        // window's own pixels would blur or shift every edge.
        Screen::Resize({1280, 720});
        Screen::Show("Cached drawing");
        Show(R"(RectItem {
            objectName: "Panel"
            position: "-203.3,-101.7"
            size: "700,220"

            CachedDrawing { enabled: false }
            ButtonFace { objectName: "Button"; size: "580,184"; color: Theme.green; text: "Play"; fontSize: 104 }
            // A glint waiting beyond its mask, as over the Play button.
            RectItem {
                anchor: Anchor.Left
                size: "300,120"
                clip: true

                Box { anchor: Anchor.Left; position: "-900,0"; size: "200,120"; color: Theme.orange }
            }
        })");
    }

    void SetCached(bool isCached) {
        Find<CachedDrawing>("Panel").SetEnabled(isCached);
        Step();
    }

    static int Difference(const QImage& a, const QImage& b) { return LargestDifference(a, b); }
};

TEST_F(CachedDrawingTest, LooksAsTheItemsDrawnDirectlyAndFollowsTheirChanges) {
    // Blending into a picture first rounds each channel once more.
    constexpr int Rounding = 3;
    const auto directly = [&] {
        SetCached(false);
        const QImage image = Screen::Grab();
        SetCached(true);
        return image;
    };
    const QImage play = directly();
    EXPECT_LE(Difference(play, Screen::Grab()), Rounding);

    Find<Label>("Label").SetText("Go on");
    Step();
    const QImage changed = Screen::Grab();
    EXPECT_GT(Difference(play, changed), 100) << "the picture was not drawn again";
    EXPECT_LE(Difference(directly(), changed), Rounding);

    Find("Panel").SetAnchoredPosition({-180.6f, -90.2f});
    Step();
    const QImage moved = Screen::Grab();
    EXPECT_LE(Difference(directly(), moved), Rounding);
}

TEST_F(CachedDrawingTest, IsDrawnDirectlyWhileSomethingInItKeepsMovingAndPicturedAgainOnceItStandsStill) {
    SetCached(true);
    RectItem& panel = Find("Panel");
    RectItem& button = Find("Button");
    const auto isPictured = [&] {
        return std::ranges::any_of(panel.parentItem()->childItems(), [](const QQuickItem* item) {
            return item->inherits("QQuickShaderEffectSource") && item->isVisible();
        });
    };
    // As in the game, the button moves within a frame, and the window draws each frame in which something changed.
    // It may also draw on its own between frames, as when it is first shown or uncovered: a loaded machine can bring
    // that in the midst of the frames below, and it must not hide a move.
    float move = 0;
    Mortal mover;
    Application::FrameStarted.Subscribe(
        &mover, [&] { button.SetAnchoredPosition(button.AnchoredPosition() + Vec2(std::exchange(move, 0.f), 0)); });
    const auto frame = [&](float step) {
        move = step;
        QExposeEvent uncovered(QRegion(0, 0, 1280, 720));
        QCoreApplication::sendEvent(Screen::Window(), &uncovered);
        Step();
        Screen::Draw();
        return isPictured();
    };
    ASSERT_TRUE(frame(0));

    // A single change is drawn into the picture, as a press or a count going up would be.
    EXPECT_TRUE(frame(3));
    EXPECT_TRUE(frame(0));
    std::vector<bool> pictured;
    for (int moving = 0; moving < 6; ++moving)
        pictured.push_back(frame(3));
    EXPECT_EQ(pictured, (std::vector<bool>{true, false, false, false, false, false}));
    const QImage moving = Screen::Grab();
    SetCached(false);
    EXPECT_EQ(Difference(moving, Screen::Grab()), 0) << "drawn directly, as without a picture";

    SetCached(true);
    frame(3);
    ASSERT_FALSE(frame(3));
    pictured.clear();
    for (int still = 0; still < 12; ++still)
        pictured.push_back(frame(0));
    EXPECT_EQ(pictured,
              (std::vector<bool>{false, false, false, false, false, false, false, false, false, true, true, true}));
}

TEST_F(CachedDrawingTest, LeavesOutOfItsPictureWhatAnItemThatClipsHides) {
    SetCached(true);
    Screen::Draw();
    const QQuickItem* picture = nullptr;
    for (const QQuickItem* item : Find("Panel").parentItem()->childItems()) {
        if (item->inherits("QQuickShaderEffectSource") && item->isVisible())
            picture = item;
    }
    ASSERT_NE(picture, nullptr);
    const RectItem& button = Find("Button");
    const QRectF pictured = picture->mapRectToScene(picture->boundingRect());
    const QRectF drawn = button.mapRectToScene(button.boundingRect());
    // The button and its margin for shadows, not the hidden box 900 to the left of it.
    EXPECT_GT(pictured.left(), drawn.left() - 20);
    EXPECT_LT(pictured.width(), drawn.width() + 40);
}

TEST_F(CachedDrawingTest, ShowsNothingOfAnItemThatIsFadedOutOrHidden) {
    SetCached(false);
    RectItem& panel = Find("Panel");
    panel.setOpacity(0);
    Step();
    const QImage empty = Screen::Grab();
    panel.setOpacity(1);
    SetCached(true);
    const QImage shown = Screen::Grab();
    EXPECT_GT(Difference(empty, shown), 100);

    panel.setOpacity(0);
    Step();
    EXPECT_EQ(Difference(empty, Screen::Grab()), 0) << "faded out";
    panel.setOpacity(1);
    panel.SetActive(false);
    Step();
    EXPECT_EQ(Difference(empty, Screen::Grab()), 0) << "inactive";
}

} // namespace
} // namespace pw
