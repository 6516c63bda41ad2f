/*
 * Drives the static stack of MenuPanel through pushes, pops, clears, saved stacks and scene
 * changes. Test menus log the start of each transition in a shared string, and the fixture loads a
 * scene with three of them on which Home enters by itself. Tests make a request, let Settle run
 * the transition to its end, then compare the logged string and the text form of the stack.
 * Requests made before settling meet a stack that is still busy, which several tests rely on.
 */
#include "Platform/Scene/Scenes.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/UI/Menus/MenuPanel.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {

// Holds a sign and a panel name for each transition, as in "-Courses+Holes". Settle empties it.
static std::string s_transitions;

class TestMenu : public MenuPanel {
    Q_OBJECT

public:
    bool Fails = false;

protected:
    Task<> EnterTransition() override { return Play("+"); }
    Task<> ExitTransition() override { return Play("-"); }

private:
    // The entry is logged before the wait, so the string shows the order in which transitions
    // start. Fails is read only after the wait, so a failure strikes while the stack is already
    // busy.
    Task<> Play(std::string direction) {
        s_transitions += direction + Name();
        co_await DelayRealtime(0.2);
        if (Fails)
            throw Exception("The menu broke.");
    }
};

class HomeMenu : public TestMenu {
    Q_OBJECT
    bool IsLandingMenu() const override { return true; }
    ButtonBehaviour SettingsButtonDisplayBehaviour() const override { return ButtonBehaviour::Show; }
    // Ignore raises no header event, which is why the back key test expects an entry for Settings
    // but none for the debug button.
    ButtonBehaviour DebugButtonDisplayBehaviour() const override { return ButtonBehaviour::Ignore; }
};

class CoursesMenu : public TestMenu {
    Q_OBJECT
};

class HolesMenu : public TestMenu {
    Q_OBJECT
};

PW_QML_TYPE(TestMenu)
PW_QML_TYPE(HomeMenu)
PW_QML_TYPE(CoursesMenu)
PW_QML_TYPE(HolesMenu)

namespace {

class MenuStack : public ScreenTest {
protected:
    // Persistent objects are created before the scene loads. Holes alone carries a
    // TapToCloseListener, which the tap test uses to pop it.
    MenuStack() {
        GameApp::CreatePersistentObjects();
        WriteAsset("Scenes/Menus.qml", R"(Scene {
            RectItem { objectName: 'Home'; Canvas {} CanvasGroup {} HomeMenu {} }
            RectItem { objectName: 'Courses'; Canvas {} CanvasGroup {} CoursesMenu {} }
            RectItem { objectName: 'Holes'; Canvas {} CanvasGroup {} HolesMenu {}
                RectItem { Button {} TapToCloseListener {} } } })");
        Load();
    }

    // Also serves as a change of scene in the tests. The entry transitions it causes are dropped
    // from the log.
    void Load() {
        Scenes::Load("Menus");
        Settle();
    }
    /// Gives the transitions that were played since the last call.
    std::string Settle() {
        // 0.3 s outlasts the 0.2 s wait of a transition.
        StepSeconds(0.3);
        return std::exchange(s_transitions, {});
    }
    // Searches anew on each call, so it also works after Load has replaced the scene's panels.
    TestMenu& Menu(std::string_view name) { return Find<TestMenu>(name); }
    void Open(std::string_view name) {
        Menu(name).Push();
        Settle();
    }
    /// Bottom to top, with a star on each active panel.
    static std::string Stack() {
        std::string names;
        // The space after an inactive name doubles as a separator: Home and Courses under an
        // active Holes give "Home Courses Holes*".
        for (const MenuPanel* panel : MenuPanel::TraceStack())
            names += panel->Name() + (panel->IsActive() ? "*" : " ");
        return names;
    }
};

TEST_F(MenuStack, RequestsWhileBusyOrForAStackedPanelAreDropped) {
    EXPECT_EQ(Stack(), "Home*");
    // With these arguments only the entry plays: the log reads "+Courses" without "-Home". Until
    // it ends there is no active menu.
    Menu("Courses").Push(false, false);
    EXPECT_EQ(MenuPanel::ActiveMenu(), nullptr);
    // All three requests arrive during the entry of Courses and are dropped, so the log and the
    // stack show no trace of Holes.
    Menu("Holes").Push();
    Menu("Holes").Pop();
    MenuPanel::ClearStackAsync(true);
    EXPECT_EQ(TakeLog("Already transitioning, cannot clear stack!"), 1);
    EXPECT_EQ(Settle(), "+Courses");

    // Home is already on the stack, so this push is dropped without making the stack busy, and the
    // push of Holes right after it succeeds.
    Menu("Home").Push();
    Menu("Holes").Push();
    EXPECT_EQ(Settle(), "-Courses+Holes");
    EXPECT_EQ(Stack(), "Home Courses Holes*");
    EXPECT_FALSE(Menu("Courses").GetCanvasGroup().BlocksRaycasts());
}

TEST_F(MenuStack, TheBackKeyAndATapBesidePopOnePanelButNeverTheLandingMenu) {
    std::vector<std::pair<MenuPanel::HeaderButton, bool>> header;
    Open("Courses");
    Open("Holes");
    Tap("Holes");
    EXPECT_EQ(Settle(), "-Holes+Courses");
    EXPECT_EQ(Menu("Holes").GetCanvasGroup().Alpha(), 0);

    // Subscribed only now, so that the list holds just the events of the pop from Courses to Home.
    MenuPanel::HeaderButtonRequested.Subscribe(this,
                                               [&](auto button, bool shows) { header.emplace_back(button, shows); });
    PressKey(Qt::Key_Escape);
    Settle();
    using enum MenuPanel::HeaderButton;
    EXPECT_EQ(header, (decltype(header){{Back, false}, {Hatchery, false}, {Settings, true}}));

    PressKey(Qt::Key_Escape);
    Menu("Home").Pop();
    // One message for the key press and the direct Pop together.
    EXPECT_EQ(TakeLog("HomeMenu is a landing menu and cannot be popped!"), 1);
    EXPECT_EQ(Stack(), "Home*");
}

TEST_F(MenuStack, ClearingPlaysOnlyTheTopsExitAndMakesRoomAtOnce) {
    Open("Courses");
    MenuPanel::ClearStackAsync(true);
    // Accepted in the same frame as the clear, while Courses is still leaving. Home goes without
    // an exit of its own, so its alpha is checked below.
    Menu("Holes").Push();
    EXPECT_EQ(Settle(), "-Courses+Holes");
    EXPECT_EQ(Stack(), "Holes*");
    EXPECT_EQ(Menu("Home").GetCanvasGroup().Alpha(), 0);
}

TEST_F(MenuStack, ASavedStackIsRebuiltOnceWithOnlyItsTopShown) {
    EXPECT_FALSE(MenuPanel::RestoreUIStack());
    Open("Courses");
    Open("Holes");
    MenuPanel::SaveCurrentUIStack();
    // Only reports that a saved stack exists, where the call above found none. The panels come
    // back with the next load, which uses the saved stack up, so the load after that starts with
    // Home alone.
    EXPECT_TRUE(MenuPanel::RestoreUIStack());
    Load();
    EXPECT_EQ(Stack(), "Home Courses Holes*");
    EXPECT_EQ(Menu("Courses").GetCanvasGroup().Alpha(), 0);
    Load();
    EXPECT_EQ(Stack(), "Home*");
}

TEST_F(MenuStack, AnOverrideWithAMissingMenuEntersTheLastOneFound) {
    // The stack is cut at the first missing menu: Holes is in the scene but comes after ShopMenu,
    // so Courses ends on top.
    MenuPanel::SetOverrideMenuStack<HomeMenu, CoursesMenu, class ShopMenu, HolesMenu>("Menus");
    Load();
    EXPECT_EQ(TakeLog("ShopMenu does not appear in the same scene as HomeMenu."), 1);
    EXPECT_EQ(Stack(), "Home Courses*");
}

TEST_F(MenuStack, AChangeOfSceneUnderADialogOrDuringAPushLeavesAWorkingStack) {
    // The dialog outlives the load while Courses beneath it does not. The new Home has to slip in
    // below the dialog for the pop to have somewhere to return to.
    Show("RectItem { objectName: 'Dialog'; Canvas {} CanvasGroup {} TestMenu {} }").KeepAcrossScenes();
    Open("Courses");
    Open("Dialog");
    Load();
    EXPECT_EQ(Stack(), "Home Dialog*");
    Menu("Dialog").Pop();
    Settle();
    EXPECT_EQ(Stack(), "Home*");

    Menu("Courses").Push();
    // The pushed panel vanishes in mid-transition. If the busy state outlived it, later requests
    // would be dropped.
    Load();
    EXPECT_EQ(Stack(), "Home*");
    EXPECT_FALSE(MenuPanel::IsTransitioning());
}

TEST_F(MenuStack, APanelClearedAwayWhileItEntersTakesNoTouches) {
    // A dialog that is destroyed as it closes frees the stack before the panel below it has entered again.
    Show("RectItem { objectName: 'Dialog'; Canvas {} CanvasGroup {} TestMenu {} }");
    Open("Courses");
    Open("Dialog");
    Menu("Dialog").Pop();
    Menu("Dialog").Object().Destroy();
    // Well inside the 0.2 s entry, so Courses is still entering when the stack is cleared.
    StepSeconds(0.05);

    MenuPanel::ClearStackAsync(true);
    Menu("Home").Push();
    Settle();
    EXPECT_EQ(Stack(), "Home*");
    // The interrupted entry must not finish later and make the panel active or visible again.
    EXPECT_FALSE(Menu("Courses").IsActive());
    EXPECT_FALSE(Menu("Courses").GetCanvasGroup().BlocksRaycasts());
    EXPECT_EQ(Menu("Courses").GetCanvasGroup().Alpha(), 0);
}

TEST_F(MenuStack, AFailingTransitionIsLoggedAndFreesTheStack) {
    Menu("Courses").Fails = true;
    Open("Courses");
    EXPECT_EQ(TakeLog("The menu broke."), 1);
    // The exception must also end the busy state, or no menu could be opened afterwards.
    EXPECT_FALSE(MenuPanel::IsTransitioning());
}

} // namespace
} // namespace pw

#include "MenuStackTests.moc"
