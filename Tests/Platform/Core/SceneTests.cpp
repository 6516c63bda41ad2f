/*
 * Drives objects, routines and scenes through their lives and compares the order of their hooks
 * with an expected trace. Tests write small QML assets, make or load them, step frames and take
 * the trace, to which Probe adds its label and the hook's name. Taking the trace also empties it,
 * so each comparison covers what happened since the last one. Started hooks, delayed destruction
 * and background loads move on only with Step, so the number of steps is part of what is tested.
 */
#include "Platform/Assets/Assets.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Deferred.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Template.h"
#include "Tests/Support/EngineTest.h"

namespace pw {

// Outlives the single test, so a test must take what earlier ones left before it compares.
std::string s_trace;

// Records its hooks, routines and tasks in the trace. The label is required, so a Probe without
// one cannot be made, which the tests use to break a scene.
class Probe : public Component {
    Q_OBJECT
    Q_PROPERTY(QString label MEMBER Label REQUIRED)
    Q_PROPERTY(bool kept MEMBER IsKept)
    Q_PROPERTY(pw::Probe* partner MEMBER Partner)
    Q_PROPERTY(QQmlListProperty<pw::Probe> others READ OthersProperty)

public:
    String Label;
    bool IsKept = false;
    Ref<Probe> Partner;
    RefList<Probe> Others;
    Event<> Poked;

    QQmlListProperty<Probe> OthersProperty() { return Others.Property(this); }

    // Has no end of its own: it adds one tick a frame until something stops it.
    Routine Tick() {
        for (;;) {
            co_await NextFrame();
            Note("tick");
        }
    }

    Routine TickNested() { co_await Tick(); }

    // Destroys its own object and goes on up to the next wait. Note reads the label after the
    // destruction, so the component's memory has to outlast that call. The second wait must not
    // return, or resumedDead would show in the trace.
    Task<> DestroyAndGoOn() {
        co_await NextFrame();
        Object().DestroyImmediate();
        Note("stillRuns");
        co_await NextFrame();
        Note("resumedDead");
    }

protected:
    void OnCreated() override {
        Note("created");
        if (IsKept)
            Object().KeepAcrossScenes();
    }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

private:
    void Note(const char* what) const { s_trace += fmt::format("{}.{} ", Label, what); }
};

PW_QML_TYPE(Probe)

class Objects : public EngineTest {
protected:
    static std::string TakeTrace() { return std::exchange(s_trace, {}); }

    // Steps one frame so that the started hook is over, then empties the trace. What a test takes
    // afterwards comes from its own actions alone.
    Probe& StartedProbe() {
        WriteAsset("Templates/One.qml", "WorldObject { Probe { label: 'p' } }");
        Probe& probe = Instantiate<Probe>("One");
        Step();
        TakeTrace();
        return probe;
    }
};

TEST_F(Objects, HooksRunParentsFirstAndAnInactiveObjectWaitsForItsActivation) {
    WriteAsset("Templates/Tree.qml", R"(WorldObject {
        WorldObject { Probe { id: child; label: "child" } }
        WorldObject { objectName: "Late"; active: false; Probe { id: late; label: "late" } }
        Probe { label: "root"; partner: child; others: [child, late] }
    })");
    TakeTrace();
    Probe& root = Instantiate<Probe>("Tree");
    // The root's hooks come first although its Probe is declared last, and the inactive object has
    // run none.
    EXPECT_EQ(TakeTrace(), "root.created root.enabled child.created child.enabled ");
    EXPECT_EQ(root.Partner->Label, "child");
    // References by id are filled in even to the probe whose hooks have not run yet.
    EXPECT_EQ(root.Others.size(), 2u);
    Step();
    EXPECT_EQ(TakeTrace(), "root.started child.started ");

    root.Object().FindChild("Late")->SetActive(true);
    // Activation runs both hooks at once, without a step; the started hook is not among them.
    EXPECT_EQ(TakeTrace(), "late.created late.enabled ");
}

TEST_F(Objects, DestructionWaitsForTheEndOfTheFrameAndThenReferencesReadAsNone) {
    const Ref<Probe> probe = &StartedProbe();
    probe->Object().Destroy();
    // Destroy only marks the object, so the reference holds until the frame ends.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_EQ(TakeTrace(), "p.disabled p.destroyed ");
    EXPECT_FALSE(probe);
    // Using the emptied reference must throw rather than reach into freed memory.
    EXPECT_THROW(probe->Tick(), MissingReferenceException);
}

TEST_F(Objects, AnObjectMayDestroyItselfInsideItsOwnEventOrTask) {
    Probe& first = StartedProbe();
    first.Poked.Subscribe(&first, [&] { first.Object().DestroyImmediate(); });
    // Has the same owner as the listener before it, so the raise must skip it once that owner is
    // destroyed.
    first.Poked.Subscribe(&first, [] { FAIL() << "A destroyed object was called."; });
    first.Poked.Raise();

    const Task<> task = StartedProbe().DestroyAndGoOn();
    Step(3);
    // StartedProbe emptied the trace of the first probe's end, so these entries belong to the
    // second one.
    EXPECT_EQ(TakeTrace(), "p.disabled p.destroyed p.stillRuns ");
    EXPECT_TRUE(task.IsCancelled());
}

TEST_F(Objects, RoutinesStopWithTheirObjectOrWithTheRoutineThatAwaitsThem) {
    Probe& probe = StartedProbe();
    const Routine outer = probe.TickNested();
    Step();
    // Stops the inner routine along with the outer one: the trace keeps the single tick from the
    // step before.
    outer.Stop();
    Step();
    EXPECT_EQ(TakeTrace(), "p.tick ");

    // The handle is dropped, yet the routine belongs to the object. Deactivation ends it for good,
    // so no tick follows when the object is active again.
    probe.Tick();
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    Step();
    EXPECT_EQ(TakeTrace(), "p.disabled p.enabled ");
}

TEST_F(Objects, PointsMapThroughRotatedAndScaledParents) {
    WorldObject& parent = WorldObject::Create("Parent");
    parent.SetLocalPosition({10, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({2, 2});
    WorldObject& child = WorldObject::Create("Child", &parent);
    child.SetPosition({10, 6});
    // The child lies (0, 6) from its parent. Turned back by 90 degrees that is (6, 0), and divided
    // by the scale of 2 it is (3, 0).
    EXPECT_LT(Distance(child.LocalPosition(), {3, 0}), 1e-5f);
    // The point is (3, 1) to the parent, (6, 2) once scaled, (-2, 6) once turned, and (8, 6) with
    // the parent's position added.
    EXPECT_LT(Distance(child.TransformPoint({0, 1}), {8, 6}), 1e-5f);
}

TEST_F(Objects, ALoadReplacesEverySceneButKeptObjectsAndTheirBindingsLiveOn) {
    WriteAsset("Scenes/First.qml", R"(Scene {
        WorldObject { id: holder; objectName: "kept"; Probe { label: holder.objectName; kept: true } }
        WorldObject { Probe { label: "gone" } }
    })");
    WriteAsset("Scenes/Extra/Added.qml", "Scene { WorldObject { Probe { label: 'added' } } }");
    WriteAsset("Scenes/Second.qml", "Scene {}");
    Scenes::Load("First");
    Scenes::Load("Added", LoadSceneMode::Additive);
    EXPECT_EQ(Scenes::Active().Name(), "First");
    TakeTrace();

    Scenes::Load("Second");
    Step();
    // The kept probe was created and enabled before the trace was last taken, so only its start is
    // left, and it comes after the old scenes are gone.
    EXPECT_EQ(TakeTrace(), "gone.disabled gone.destroyed added.disabled added.destroyed kept.started ");
    EXPECT_FALSE(Scenes::Get("First"));
    Probe* kept = Scenes::Find<Probe>();
    ASSERT_TRUE(kept);
    // The label is bound to the object's name, so the change shows that the binding outlived the
    // scene that declared it.
    kept->Object().SetName("renamed");
    EXPECT_EQ(kept->Label, "renamed");
}

TEST_F(Objects, ALoadInTheBackgroundMakesUnloadsAddsAndStartsEachInAFrameOfItsOwn) {
    WriteAsset("Scenes/First.qml", R"(Scene {
        WorldObject { Probe { label: "kept"; kept: true } }
        WorldObject { Probe { label: "gone" } }
    })");
    WriteAsset("Scenes/Second.qml",
               "Scene { WorldObject { Probe { label: 'a' } WorldObject { Probe { label: 'b' } } } }");
    Scenes::Load("First");
    // Subscribed after the first load, so that only the background load adds these entries.
    Scenes::ActiveSceneChanged.Subscribe(this, [] { s_trace += "changed "; });
    Scenes::SceneUnloaded.Subscribe(this, [](const std::string& name) { s_trace += name + ".unloaded "; });
    Step();
    TakeTrace();

    const Task<> load = Scenes::LoadAsync("Second");
    // The first frame makes the new scene without running a hook, and the old scene stays in
    // place.
    Step();
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_TRUE(Scenes::Get("First"));
    Step();
    EXPECT_EQ(TakeTrace(), "gone.disabled gone.destroyed First.unloaded ");
    // For one frame neither scene is there, so code that runs between the two must not count on
    // finding either by name.
    EXPECT_FALSE(Scenes::Get("First") || Scenes::Get("Second"));
    EXPECT_FALSE(load.IsCompleted());
    Step();
    EXPECT_EQ(TakeTrace(), "a.created a.enabled b.created b.enabled changed ");
    // The task completes when the scene is added, one frame before its objects start.
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    Step();
    EXPECT_EQ(TakeTrace(), "a.started b.started ");
    EXPECT_EQ(&Scenes::Active(), Scenes::Get("Second"));
    // Counts a, b and the kept probe, which belongs to neither scene by now.
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 3u);
}

// Each leaves one scene, the one asked for last or an empty one, and nothing of the scene that was dropped: its objects
// never ran a hook, whether it was still being made, part by part, or whole and not yet added; the sanitizers see
// that they were freed. The dropped scene is made in its first frame, its part in the second, and it replaces the old
// scenes in the third and is added at the end of the fourth.
TEST_F(Objects, ALoadThatIsCancelledOrOvertakenLeavesNothingOfItsScene) {
    WriteAsset("Scenes/First.qml", "Scene { WorldObject { Probe { label: 'first' } } }");
    WriteAsset("Scenes/Dropped.qml", R"(Scene {
        WorldObject { Probe { label: 'dropped' } }
        Deferred { WorldObject { Probe { label: 'dropped' } } }
    })");
    WriteAsset("Scenes/Later.qml", "Scene { WorldObject { Probe { label: 'later' } } }");
    struct Case {
        int FramesBefore;
        const char* Then;
        const char* Active;
    };
    // A cancel after up to two frames leaves the first scene. After three the old scene is gone
    // and the new one not yet added, so an empty scene is left. A later load wins at every stage
    // listed.
    for (const auto& [framesBefore, then, active] :
         {Case{0, "cancel", "First"}, Case{1, "cancel", "First"}, Case{2, "cancel", "First"}, Case{3, "cancel", ""},
          Case{0, "load", "Later"}, Case{1, "load", "Later"}, Case{2, "load", "Later"}, Case{3, "load", "Later"},
          Case{1, "loadNow", "Later"}, Case{2, "loadNow", "Later"}, Case{3, "loadNow", "Later"}}) {
        Scenes::Load("First");
        Step();
        const Task<> dropped = Scenes::LoadAsync("Dropped");
        Step(framesBefore);
        if (then == std::string("cancel"))
            dropped.Cancel();
        else if (then == std::string("load"))
            Scenes::LoadAsync("Later");
        else
            Scenes::Load("Later");
        // Enough frames for a later load to be made, to replace the old scene and to be added,
        // with some to spare for a dropped load to show itself.
        Step(6);
        const std::string trace = TakeTrace();
        const std::string context = fmt::format("{} after {} frames: {}", then, framesBefore, trace);
        // The dot after the label matches any hook, so even one that only created a dropped probe
        // fails here.
        EXPECT_EQ(trace.find("dropped."), std::string::npos) << context;
        EXPECT_TRUE(dropped.IsCompleted()) << context;
        EXPECT_EQ(Scenes::Active().Name(), active) << context;
        EXPECT_EQ(Scenes::Roots().size(), 1u) << context;
        for (const Probe* probe : Scenes::FindAll<Probe>(true))
            EXPECT_NE(probe->Label, "dropped") << context;
    }
}

// The frames in which the old scene goes and the new one starts follow the last part. A loaded scene is the same
// however it was loaded: each part in its place, seeing the ids of the rest of the file.
TEST_F(Objects, TheDeferredPartsOfASceneAreEachMadeInAFrameOfTheirOwnInTheirPlaces) {
    WriteAsset("Scenes/Old.qml", "Scene { WorldObject { Probe { label: 'old' } } }");
    WriteAsset("Scenes/Parted.qml", R"(Scene {
        WorldObject { objectName: "A"; Probe { id: a; label: "a" } }
        WorldObject { objectName: "B"; Deferred { WorldObject { objectName: "B1"; Probe { label: "b1" } } } }
        Deferred { WorldObject { objectName: "C"; Probe { label: "c"; partner: a } } }
        Deferred { WorldObject { objectName: "D"; Probe { label: "d"; partner: a } } }
    })");
    // Writes down the tree by names, with grandchildren after a slash, then each probe that has a
    // partner. Comparing this text for both ways of loading covers order, nesting and references
    // at once.
    const auto shape = [](const Scene& scene) {
        std::string names;
        for (const SceneObject* child : scene.Children()) {
            names += child->Name();
            for (const SceneObject* grandchild : child->Children())
                names += "/" + grandchild->Name();
            names += " ";
        }
        for (const Probe* probe : scene.GetComponentsInChildren<Probe>(true))
            names += probe->Partner ? probe->Label + ">" + probe->Partner->Label + " " : "";
        return names;
    };
    // B/B1 shows that the deferred part's object hangs directly from B, with nothing of the
    // Deferred in between.
    constexpr char Expected[] = "A B/B1 C D c>a d>a ";
    EXPECT_EQ(shape(Scenes::Load("Parted")), Expected);
    Scenes::Load("Old");
    Step();
    TakeTrace();

    const Task<> load = Scenes::LoadAsync("Parted");
    // One frame makes the body of the scene and one more goes to each of the three deferred parts,
    // so the old scene is still whole.
    Step(4);
    EXPECT_TRUE(Scenes::Get("Old")) << "made, and three parts";
    EXPECT_EQ(TakeTrace(), "");
    Step();
    EXPECT_EQ(TakeTrace(), "old.disabled old.destroyed ");
    Step();
    EXPECT_EQ(TakeTrace(), "a.created a.enabled b1.created b1.enabled c.created c.enabled d.created d.enabled ");
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(shape(*Scenes::Get("Parted")), Expected);
}

// Nothing changes when a part cannot be made; a part in a file that is no scene's is never made, and says so.
TEST_F(Objects, APartThatCannotBeMadeFailsTheLoadAndAPartOutsideASceneIsReported) {
    const Ref<Probe> probe = &StartedProbe();
    // Three ways to fail: a part whose probe lacks its required label, a part that holds a
    // component instead of an object, and a part with an ordinary sibling after it.
    WriteAsset("Scenes/Unwired.qml", "Scene { Deferred { WorldObject { Probe {} } } }");
    WriteAsset("Scenes/Bare.qml", "Scene { Deferred { Probe { label: 'bare' } } }");
    WriteAsset("Scenes/Early.qml", "Scene { Deferred { WorldObject {} } WorldObject { Probe { label: 'late' } } }");
    for (const char* name : {"Unwired", "Bare", "Early"}) {
        EXPECT_THROW(Scenes::Load(name), QmlException) << name;
        const Task<> load = Scenes::LoadAsync(name);
        Step(4);
        EXPECT_TRUE(load.IsFaulted()) << name;
        EXPECT_TRUE(probe) << name;
        // Only the root of the probe from the start remains, so a failed load leaves no half-made
        // objects behind.
        EXPECT_EQ(Scenes::Roots().size(), 1u) << name;
    }
    EXPECT_EQ(TakeTrace(), "");
    TakeLog("");

    WriteAsset("Templates/Parted.qml", "WorldObject { Deferred { WorldObject { Probe { label: 'never' } } } }");
    // Makes the template outside a scene load, so its deferred part is reported and its probe runs
    // no hook.
    Instantiate("Parted");
    EXPECT_EQ(TakeLog("was never made"), 1);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(Objects, ABrokenSceneIsRefusedAndTheOldOneStays) {
    const Ref<Probe> probe = &StartedProbe();
    WriteAsset("Scenes/Unwired.qml", "Scene { WorldObject { Probe {} } }");
    WriteAsset("Scenes/Garbled.qml", "Scene { {");
    // Unwired comes twice, so that a second load of the same file is refused just like the first.
    for (const char* name : {"Unwired", "Unwired", "Garbled", "Absent"}) {
        EXPECT_THROW(Scenes::Load(name), QmlException) << name;
        const Task<> load = Scenes::LoadAsync(name);
        // A background load without deferred parts is over after three frames, so a failure must
        // have reached the task by then.
        Step(3);
        EXPECT_TRUE(load.IsFaulted()) << name;
    }
    EXPECT_TRUE(probe);
    TakeLog("");
}

TEST_F(Objects, AnAssetKeyCannotLeaveTheAssetFolders) {
    EXPECT_TRUE(Assets::Exists("Labels.json"));
    EXPECT_FALSE(Assets::Exists("../CMakeLists.txt"));
    // Labels.json exists, as shown above, so it is the absolute form of the key that is refused
    // here.
    EXPECT_FALSE(Assets::Exists(Assets::Path("Labels.json").string()));
}

} // namespace pw

#include "SceneTests.moc"
