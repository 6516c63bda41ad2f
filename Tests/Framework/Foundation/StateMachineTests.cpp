/*
 * Runs state machines, singletons and panels from small QML files written by the tests, and
 * advances the engine frame by frame. The state machine tests share one template with a nested
 * machine, a panel and states that need a scene, and they record entries and exits in a string
 * whose order is then compared. The singleton and panel tests need only the plain engine fixture,
 * so they use it under other names.
 */
#include "Platform/Scene/Template.h"
#include "Scripts/Framework/Panels/CountdownPanel.h"
#include "Scripts/Framework/Singletons/DataManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"
#include "Tests/Support/EngineTest.h"

namespace pw {

// A state that asks for a scene, with the name set from QML. The tests use it to make the machine
// load a scene on a change of state.
class InScene_State : public FSM_State, public IFSMStateRequireScene {
    Q_OBJECT
    Q_PROPERTY(QString scene MEMBER _scene)

public:
    std::string RequiredSceneName() const override { return _scene; }
    void SetRequiredSceneName(std::string sceneName) override { _scene = sceneName; }

private:
    String _scene;
};

PW_QML_TYPE(InScene_State)

class StateMachines : public EngineTest {
protected:
    // Builds the machine and starts it in A. The doubled braces are fmt's escape for single ones;
    // only the empty pair after persistantMachine is filled in, with true or false.
    void Start(bool isPersistent) {
        WriteAsset("Scenes/Arena.qml", "Scene {}");
        WriteAsset("Templates/Flow.qml", fmt::format(R"(WorldObject {{
            FSM_Machine {{ startingState: a; persistantMachine: {}; startFromLastState: true }}
            WorldObject {{ objectName: "A"; FSM_State {{ id: a }} }}
            WorldObject {{
                objectName: "B"
                TarvoUI_State {{}}
                WorldObject {{ objectName: "Panel"; TarvoUIPanel {{}} }}
                WorldObject {{
                    objectName: "Submachines"
                    WorldObject {{
                        FSM_Machine {{ startingState: inner }}
                        WorldObject {{ objectName: "Inner"; FSM_State {{ id: inner }} }}
                    }}
                }}
            }}
            WorldObject {{ objectName: "Arena"; InScene_State {{ scene: "Arena" }} }}
            WorldObject {{ objectName: "Nowhere"; InScene_State {{ scene: "Nowhere" }} }}
        }})",
                                                     isPersistent));
        Machine = &Instantiate<FSM_Machine>("Flow");
        // The search goes through the nested machine as well, so Inner appears in the same trace
        // as the outer states.
        for (FSM_State* state : Machine->Object().GetComponentsInChildren<FSM_State>()) {
            state->EnterStateEvent.Subscribe(this, [=, this] { Trace += "+" + state->Name(); });
            state->ExitStateEvent.Subscribe(this, [=, this] { Trace += "-" + state->Name(); });
        }
        // The first frame comes after the subscriptions, so the entry into A is recorded and a
        // trace begins with +A.
        Step();
    }

    // Always asks the outer machine, even for a state of the nested one. The name must exist in
    // the template, as the result is dereferenced unchecked.
    void GoTo(std::string_view state) {
        Machine->ChangeState(Machine->Object().FindDescendant(state)->GetComponent<FSM_State>());
    }

    Ref<FSM_Machine> Machine;
    std::string Trace;
};

TEST_F(StateMachines, SubmachinesAndPanelsFollowTheirState) {
    Start(false);
    const SceneObject& panel = *Machine->Object().FindDescendant("Panel");
    EXPECT_EQ(panel.LocalScale(), Vec2(0, 0));
    GoTo("B");
    StepSeconds(1);
    EXPECT_EQ(panel.LocalScale(), Vec2(1, 1));
    GoTo("A");
    StepSeconds(1);
    EXPECT_EQ(panel.LocalScale(), Vec2(0, 0));
    // The nested machine starts after B is entered and stops after B is exited, but before A is
    // entered.
    EXPECT_EQ(Trace, "+A-A+B+Inner-B-Inner+A");
}

TEST_F(StateMachines, ADisabledMachineStaysStoppedAndResumesWhereItWas) {
    Start(false);
    GoTo("B");
    Machine->SetEnabled(false);
    Machine->SetEnabled(true);
    Step();
    // Enabling the machine again does not restart it. StartFSM does, and it returns to B and not
    // to the starting state A, because the template sets startFromLastState.
    EXPECT_FALSE(Machine->CurrentState());
    Machine->StartFSM();
    EXPECT_EQ(Machine->CurrentState()->Name(), "B");
}

TEST_F(StateMachines, ForeignStatesAndScenesThatWouldDestroyTheMachineAreRefused) {
    Start(false);
    // Inner belongs to the nested machine, so the outer one refuses it and stays in A.
    GoTo("Inner");
    EXPECT_EQ(TakeLog("is not this machine!"), 1);
    EXPECT_EQ(Machine->CurrentState()->Name(), "A");
    GoTo("Arena");
    EXPECT_EQ(TakeLog("Not a Persistant Machine!"), 1);
    // Unlike the foreign state, this refusal leaves the machine with no current state.
    EXPECT_FALSE(Machine->CurrentState());
}

TEST_F(StateMachines, AStateEnteredDuringASceneLoadIsExitedWhenTheLoadEnds) {
    Start(true);
    GoTo("Arena");
    // No frame passes between the two changes, so A is entered while Arena is still loading. When
    // the load ends, A is exited before Arena is entered, which gives the second -A in the trace.
    GoTo("A");
    Step(4);
    EXPECT_EQ(Scenes::Active().Name(), "Arena");
    EXPECT_EQ(Trace, "+A-A+A-A+Arena");
}

TEST_F(StateMachines, AFailedSceneLoadDoesNotBlockTheNext) {
    Start(true);
    GoTo("Nowhere");
    Step();
    // The logged text has no space before the scene's name, and the search must match it as it is.
    EXPECT_EQ(TakeLog("Failed to load required state sceneNowhere"), 1);
    GoTo("Arena");
    Step(4);
    EXPECT_EQ(Machine->CurrentState()->Name(), "Arena");
}

using Singletons = EngineTest;

TEST_F(Singletons, TheFirstStaysAndADuplicateDestroysItself) {
    struct OtherManager : DataManager {};
    EXPECT_FALSE(DataManager::Singleton());
    WriteAsset("Scenes/Home.qml", "Scene { WorldObject { DataManager { persistentSingleton: true } } }");
    Scenes::Load("Home");
    const DataManager* first = DataManager::Singleton();
    ASSERT_TRUE(first);

    // The first manager survives this load because it is persistent, so the scene's new copy finds
    // the place taken, logs and removes itself.
    Scenes::Load("Home");
    EXPECT_EQ(TakeLog("DataManager~  SingletonComponent of this type already exists!"), 1);
    EXPECT_EQ(Scenes::FindAll<DataManager>().size(), 1u);
    EXPECT_EQ(DataManager::Singleton(), first);
    // The living instance is a plain DataManager, so asking for it as a derived type throws.
    EXPECT_THROW(DataManager::Singleton<OtherManager>(), InvalidOperationException);
}

using Panels = EngineTest;

TEST_F(Panels, HidingHalfwayThroughAShowEndsHidden) {
    WriteAsset("Templates/Panel.qml", R"(WorldObject {
        TarvoUIPanel { animationType: TarvoUIPanel.ZoomAndSlide; hiddenPosition: Qt.point(0, -500) }
    })");
    auto& panel = Instantiate<TarvoUIPanel>("Panel");
    int shows = 0;
    int hides = 0;
    panel.ShowPanel([&] { ++shows; });
    // Three frames leave the show unfinished, so the hide has to take over from a position in
    // between.
    Step(3);
    panel.HidePanel([&] { ++hides; });
    EXPECT_EQ(hides, 0);
    StepSeconds(2);
    // An interrupted show never calls its callback. The hide calls its own once, and only after
    // frames have passed.
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(panel.IsShowing);
    EXPECT_EQ(panel.Object().AnchoredPosition(), Vec2(0, -500));
}

TEST_F(Panels, TheCountdownShowsOneNumberASecondAndStopsWhenHidden) {
    WriteAsset("Templates/Countdown.qml", R"(WorldObject {
        CountdownPanel { threePanel: a; twoPanel: b; onePanel: c; playPanel: d }
        WorldObject { objectName: "3"; TarvoUIPanel { id: a } }
        WorldObject { objectName: "2"; TarvoUIPanel { id: b } }
        WorldObject { objectName: "1"; TarvoUIPanel { id: c } }
        WorldObject { objectName: "Play"; TarvoUIPanel { id: d } }
    })");
    auto& countdown = Instantiate<CountdownPanel>("Countdown");
    // Joins the names of all showing children, so two numbers visible at once would give a longer
    // text and fail the comparison.
    const auto showingAfter = [&](double seconds) {
        StepSeconds(seconds);
        std::string names;
        for (const SceneObject* child : countdown.Object().Children())
            names += child->Require<TarvoUIPanel>().IsShowing ? child->Name() : "";
        return names;
    };
    countdown.ShowPanel();
    EXPECT_EQ(showingAfter(0.5), "3");
    EXPECT_EQ(showingAfter(1), "2");
    // The waits add up: 0.5, 1.5, 3.5 and 4.6 seconds after the start. With one panel a second,
    // 3.5 falls in the fourth, Play, and 4.6 is past the end.
    EXPECT_EQ(showingAfter(2), "Play");
    EXPECT_EQ(showingAfter(1.1), "");

    countdown.ShowPanel();
    countdown.HidePanel();
    // A countdown still running after the hide would show "2" at this point.
    EXPECT_EQ(showingAfter(1.5), "");
}

} // namespace pw

#include "StateMachineTests.moc"
