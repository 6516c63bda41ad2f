/*
 * Sends touches, mouse events and window states to the input code and checks which item they reach
 * and what it makes of them. RecordClicks collects the names of clicked items in one string, which
 * shows both their number and their order. Points are screen units with y up, often given as a
 * distance from Middle, to be compared with half the size of an item centred there.
 */
#include "Platform/Core/Application.h"
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Input.h"
#include "Platform/Ui/Screen.h"
#include "Platform/Ui/ScrollView.h"
#include "Platform/Ui/Slider.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

constexpr Vec2 Middle{960, 540};

class Touching : public ScreenTest {
protected:
    std::string HitAt(Vec2 point) {
        const RectItem* hit = Pointers::Hit(point);
        return hit ? hit->Name() : "";
    }

    void RecordClicks(const std::string& name) {
        Find<Button>(name).OnClick.Subscribe(this, [this, name] { _clicks += name; });
    }

    void SendMouse(QEvent::Type type, Qt::MouseButton button) {
        const QPointF at = Screen::ToWindow(Middle);
        // Qt's set of held buttons describes the state after the event, so a release leaves none.
        QMouseEvent event(type, at, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button, {});
        QCoreApplication::sendEvent(Screen::Window(), &event);
    }

    std::string _clicks;
};

TEST_F(Touching, HitsFollowCanvasOrderGroupsAndClipsButNotAlpha) {
    Show(R"(RectItem { Canvas {}
        Box { objectName: 'ground' }
        RectItem { objectName: 'window'; size: '100,100'; clip: true; CanvasGroup {}
            Box { objectName: 'inner'; size: '400,400'; Canvas {} } } })");
    Show("Box { objectName: 'trap'; Canvas { sortingOrder: 10 } CanvasGroup { alpha: 0; interactable: false } }");
    // 100 from the middle is outside the window item, which reaches 50, but within the full extent
    // of inner, which reaches 200.
    const Vec2 outsideClip = Middle + Vec2(100, 0);
    // Neither an alpha of 0 nor a group that is not interactable lets the touch through; that
    // takes SetBlocksRaycasts(false).
    EXPECT_EQ(HitAt(Middle), "trap");

    Find<CanvasGroup>("trap").SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt(Middle), "inner");
    EXPECT_EQ(HitAt(outsideClip), "ground");

    Find<CanvasGroup>("trap").SetBlocksRaycasts(true);
    // Has no effect until the override is on. Then 11 beats the trap's 10, and inner is also free
    // of the window's clip.
    Find<Canvas>("inner").SetSortingOrder(11);
    EXPECT_EQ(HitAt(Middle), "trap");
    Find<Canvas>("inner").SetOverrideSorting(true);
    EXPECT_EQ(HitAt(outsideClip), "inner");

    Find("inner").SetLocalScale({0, 0});
    EXPECT_EQ(HitAt(Middle), "trap");
    // Restored so that the next check depends on the group alone, which still governs inner
    // although its canvas has its own order.
    Find("inner").SetLocalScale({1, 1});
    Find<CanvasGroup>("window").SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt(Middle), "trap");
}

TEST_F(Touching, EachFingerKeepsItsButtonAndClicksOnlyWhenLiftedOverIt) {
    Show(R"(RectItem { objectName: 'root'; CanvasGroup {}
        RectItem { objectName: 'L'; anchor: Anchor.Left; size: '300,300'; Button {} Box {} }
        RectItem { objectName: 'R'; anchor: Anchor.Right; size: '300,300'; Button {} } })");
    RecordClicks("L");
    RecordClicks("R");
    Press(CenterOf("L"), 0);
    Press(CenterOf("R"), 1);
    Move(Middle, 0);
    EXPECT_TRUE(Find<Button>("L").IsPressed());
    EXPECT_TRUE(Find<Button>("R").IsPressed());
    EXPECT_EQ(Input::Touches().size(), 2u);

    Release(CenterOf("R"), 1);
    EXPECT_TRUE(Find<Button>("L").IsPressed());
    // Finger 0 began on L and is lifted over R, so neither gets a click from it.
    Release(CenterOf("R"), 0);
    EXPECT_FALSE(Find<Button>("L").IsPressed());

    Find<CanvasGroup>("root").SetInteractable(false);
    Tap("L");
    EXPECT_EQ(_clicks, "R");
}

TEST_F(Touching, TapsWithinOneFrameAllCountAndOnlyTheLeftMouseButtonIsAFinger) {
    Show("RectItem { objectName: 'a'; Button {} }");
    RecordClicks("a");
    SendMouse(QEvent::MouseButtonPress, Qt::RightButton);
    SendMouse(QEvent::MouseButtonRelease, Qt::RightButton);
    SendMouse(QEvent::MouseButtonPress, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonPress, Qt::LeftButton);
    // Comes on top of the second press and must not count as a press of its own: two clicks, not
    // three.
    SendMouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
    SendMouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    Step(6);
    EXPECT_EQ(_clicks, "aa");
}

TEST_F(Touching, AButtonThatShrinksUnderAFingerOnItsRimStillClicksAndMayDestroyItself) {
    Show("RectItem { objectName: 'a'; size: '400,100'; Button {} }");
    RecordClicks("a");
    Find<Button>("a").OnClick.Subscribe(this, [this] { Find("a").DestroyImmediate(); });
    // 195 is within the half width of 200 but outside the 180 left after scaling, so the shrunken
    // rectangle alone cannot decide the click.
    Press(Middle + Vec2(195, 0));
    Find("a").SetLocalScale({0.9f, 0.9f});
    Release(Middle + Vec2(195, 0));
    Step();
    EXPECT_EQ(_clicks, "a");
}

TEST_F(Touching, MinimisingPausesTheAppAndLetsGoWithoutAClick) {
    Show("RectItem { objectName: 'a'; Button {} }");
    RecordClicks("a");
    Press(Middle);
    Screen::Window()->setWindowState(Qt::WindowMinimized);
    Step();
    EXPECT_TRUE(Application::IsInBackground());
    EXPECT_FALSE(Find<Button>("a").IsPressed());

    Screen::Window()->setWindowState(Qt::WindowNoState);
    // The press was let go on minimising, so this release has no button left to click.
    Release(Middle);
    EXPECT_FALSE(Application::IsInBackground());
    EXPECT_EQ(_clicks, "");
}

TEST_F(Touching, AScrollViewTakesADragFromItsButtonsCoastsAndSpringsBackWhilePaused) {
    Show(R"(RectItem { objectName: 'view'; size: '600,600'; ScrollView { content: list; vertical: true }
        RectItem { id: list; objectName: 'a'; anchor: Anchor.TopEdge; size: '0,3000'; Button {} } })");
    RecordClicks("a");
    Time::SetTimeScale(0);
    auto& view = Find<ScrollView>("view");
    const RectItem& list = Find("a");
    EXPECT_EQ(view.NormalizedPosition().Y, 1);

    // 8 units are still a tap; the 200 below become a scroll and take the click from the button.
    Drag(Middle, Middle + Vec2(0, 8));
    EXPECT_EQ(_clicks, "a");
    Drag(Middle, Middle + Vec2(50, 200));
    EXPECT_EQ(_clicks, "a");
    const float released = list.AnchoredPosition().Y;
    StepSeconds(4);
    // Coasting goes on although game time stands still. The 50 sideways are ignored, as the view
    // scrolls vertically.
    EXPECT_GT(list.AnchoredPosition().Y, released + 100);
    EXPECT_EQ(list.AnchoredPosition().X, 0);
    EXPECT_EQ(view.Velocity(), Vec2());

    view.SetVerticalNormalizedPosition(0);
    Drag(Middle, Middle + Vec2(0, 200));
    // The content can travel 3000 - 600 = 2400. A drag goes past that and springs back, until
    // Clamped stops it there.
    EXPECT_GT(list.AnchoredPosition().Y, 2450);
    StepSeconds(2);
    EXPECT_NEAR(list.AnchoredPosition().Y, 2400, 0.01);

    view.SetMovementType(ScrollView::MovementType::Clamped);
    Drag(Middle, Middle + Vec2(0, 200));
    EXPECT_NEAR(list.AnchoredPosition().Y, 2400, 0.01);
}

TEST_F(Touching, ASliderJumpsToATapAndFollowsItsHandleWithinItsRange) {
    Show(R"(RectItem { objectName: 'a'; size: '1000,100'
        Slider { minValue: 0; maxValue: 50; wholeNumbers: true; handle: handle }
        RectItem { id: handle; objectName: 'handle'; size: '100,100' } })");
    std::vector<float> values;
    Find<Slider>("a").ValueChanged.Subscribe(this, [&](float value) { values.push_back(value); });
    // The handle's centre covers the full 1000, so one value is 20 units wide and 4 units off the
    // middle round to 25.
    Tap(Middle + Vec2(4, 0));
    EXPECT_EQ(CenterOf("handle"), Middle);
    // Grabbed 40 off its centre, the handle keeps that distance: it moves by 100, which is 5
    // values, to 30. The 300 upwards do not matter.
    Drag(Middle + Vec2(40, 0), Middle + Vec2(140, 300), 1);
    Drag(CenterOf("handle"), {1900, 540}, 1);
    Find<Slider>("a").SetValueWithoutNotify(3);
    EXPECT_EQ(values, (std::vector<float>{25, 30, 50}));
}

} // namespace
} // namespace pw
