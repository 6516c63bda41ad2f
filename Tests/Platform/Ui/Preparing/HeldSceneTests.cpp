#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/LayerItem.h"
#include "Platform/Ui/Screen.h"
#include "Tests/Platform/Render/PictureTest.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <QImage>

namespace pw {
namespace {

/// A scene held back from drawing and shown a part at a time, as behind the wipe, on a real window: a red canvas
/// over the whole screen at the back, and a blue one over its left part in front.
class HeldScene : private RealWindowRequest, public ScreenTest {
protected:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("DISPLAY"))
            GTEST_SKIP() << "There is no display.";
        Screen::Resize({640, 360});
        Screen::Show("Held scene");
        _root = &Show(R"(RectItem {
            Box { color: 'red'; Canvas { sortingOrder: 1 } }
            Box { anchor: Anchor.LeftEdge; size: '600,0'; color: 'blue'; Canvas { sortingOrder: 2 } } })");
        Step();
    }

    static SceneDisplay& Display() { return *Scenes::Display(); }

    SceneObject* _root = nullptr;

    /// Which of the two canvases is drawn: in the window's top left corner, over the rest of the red one, and over
    /// the blue one, as "r", "b" or "-" for neither.
    static std::string Drawn() {
        const QImage image = Screen::Grab();
        const auto at = [&](int x, int y) {
            const QRgb pixel = image.pixel(x, y);
            return qBlue(pixel) > 200 ? 'b' : qRed(pixel) > 200 ? 'r' : '-';
        };
        return {at(0, 0), at(400, 180), at(100, 180)};
    }
};

TEST_F(HeldScene, EachPartIsPreparedInTheCornerAndShownWholeAtTheNextCallFrontToBack) {
    ASSERT_EQ(Drawn(), "brb");
    Display().Hold(Scenes::Active());
    EXPECT_EQ(Drawn(), "---");

    // The world, then the front canvas, the back one and the test's own empty one behind them. What is prepared
    // draws only in the corner, where the cover hides it; the blue canvas lies over the corner too.
    const std::pair<bool, const char*> steps[] = {
        {true, "---"}, {true, "b--"}, {true, "b-b"}, {true, "brb"}, {false, "brb"}};
    for (const auto& [more, drawn] : steps) {
        EXPECT_EQ(Display().ShowMore(), more);
        Step();
        EXPECT_EQ(Drawn(), drawn);
    }
    EXPECT_FALSE(Display().ShowMore());
    EXPECT_EQ(Drawn(), "brb");
}

TEST_F(HeldScene, HoldingAgainOrShowingAllLeavesNothingOnlyPrepared) {
    Display().Hold(Scenes::Active());
    Display().ShowMore();
    Display().ShowMore();
    Step();
    ASSERT_EQ(Drawn(), "b--");

    // Held again while it was being prepared, it is not drawn at all, and is prepared again in its turn.
    Display().Hold(Scenes::Active());
    Step();
    EXPECT_EQ(Drawn(), "---");
    Display().ShowMore();
    Display().ShowMore();
    Step();
    EXPECT_EQ(Drawn(), "b--");

    Display().ShowAll();
    Step();
    EXPECT_EQ(Drawn(), "brb");
    EXPECT_FALSE(Display().ShowMore());
}

TEST_F(HeldScene, APartThatIsDestroyedWhileHeldOrPreparedIsLeftOut) {
    Display().Hold(Scenes::Active());
    Display().ShowMore();
    Display().ShowMore();
    Step();
    ASSERT_EQ(Drawn(), "b--");

    // As when the game quits during the hand-over: the blue canvas goes while it is prepared, the red while held.
    _root->DestroyImmediate();
    Step();
    EXPECT_EQ(Drawn(), "---");
    int calls = 0;
    while (Display().ShowMore())
        ASSERT_LT(++calls, 3);
    Display().ShowAll();
    Step();
    EXPECT_EQ(Drawn(), "---");
}

TEST_F(HeldScene, APartThatAsksForMoreFramesStaysPreparedForAFewAtMost) {
    Display().Hold(Scenes::Active());
    // The world asks for another frame in each of its preparing frames, as a world view with more to take in does.
    Display().ShowMore();
    int calls = 0;
    do {
        Screen::Backdrop()->MarkPartlyPrepared();
        EXPECT_TRUE(Display().ShowMore());
        Step();
        ASSERT_LT(++calls, 20);
    } while (Drawn() == "---");
    EXPECT_EQ(Drawn(), "b--");
    EXPECT_GE(calls, 3);
    EXPECT_LE(calls, 8);

    // A part that no longer asks is shown whole at the next call.
    Display().ShowMore();
    Step();
    EXPECT_EQ(Drawn(), "b-b");
}

} // namespace
} // namespace pw
