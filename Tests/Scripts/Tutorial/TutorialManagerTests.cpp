/*
 * Plays tutorials written as short QML snippets through the overlay's manager and checks what can
 * be pressed, which events arrive and what the steps leave on the screen. Define writes the
 * snippets as assets, hands their keys to the manager and puts the overlay in the scene; Play then
 * starts the first of them. Tests move time on with StepSeconds and read Events, where a start is
 * logged as the tutorial's id and an end as "done" or "skipped". A table of cases covers single
 * steps, and a fixture with a playable hole covers the steps that wait for flying.
 */
#include "Platform/Scene/CanvasGroup.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/Canvas.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Tutorial/TutorialManager.h"
#include "Scripts/Tutorial/TutorialObject.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/SinglePlayer/HoleSelectButton.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;

/// The shipped overlay over a tagged button, with no account behind it.
class Tutorials : public ScreenTest {
protected:
    Tutorials() {
        // This key is the identity of the button shown below, so steps find it by objectID.
        // Nothing.qml exists as an asset but no object in the scene carries it, which makes a
        // lookup fail.
        WriteAsset("Lessons/Button.qml", "TutorialObjectData {}");
        WriteAsset("Lessons/Nothing.qml", "TutorialObjectData {}");
        Show(R"(RectItem { ButtonFace {
            objectName: "Button"; position: "300,100"
            Canvas {} CustomButton {} TutorialUIButton { identity: "Lessons/Button.qml" }
        } })");
        Find<CustomButton>("Button").OnClick.Subscribe(this, [this] { ++Clicks; });
        TutorialManager::TutorialStartEvent.Subscribe(this, [this](const std::string& id) { Events.push_back(id); });
        TutorialManager::TutorialCompleteEvent.Subscribe(
            this, [this](const std::string&, bool wasSkipped) { Events.push_back(wasSkipped ? "skipped" : "done"); });
    }

    /// Each is the inside of a tutorial. Their ids are "0", "1" and so on.
    void Define(const std::vector<std::string>& tutorials) {
        QStringList keys;
        for (const std::string& body : tutorials) {
            // The size is read before the key is added, so folder and tutorialID agree: the first
            // body becomes Lessons0 with id '0', the second Lessons1 with id '1'.
            const std::string key = fmt::format("Lessons{0}/Lesson.qml", keys.size());
            WriteAsset(key, fmt::format("TutorialData {{\n tutorialID: '{0}'\n {1} }}", keys.size(), body));
            keys.push_back(QString::fromStdString(key));
        }
        auto overlay = Template("Tutorial/TutorialOverlay").Create();
        // Taken before the overlay is moved away below, as the local pointer can no longer be used
        // after that.
        Manager = &overlay->Require<TutorialManager>();
        // Set before the overlay is instantiated, so the manager already has its definitions when
        // it enters the scene.
        Manager->setProperty("tutorialDefinitions", keys);
        Instantiate(std::move(overlay));
    }

    // The tests drop the returned task and follow the tutorial by stepping time and reading
    // Events.
    Task<> Play(const std::string& body) {
        Define({body});
        return Manager->PlayTutorial(&Assets::Load<TutorialData>("Lessons0/Lesson.qml"), false);
    }

public:
    // Public, like the members below, because the step cases are lambdas outside the class and can
    // reach nothing else.
    RectItem& Item(std::string_view name) { return Find(name); }

    Ref<TutorialManager> Manager;
    std::vector<std::string> Events;
    int Clicks = 0;
};

TEST_F(Tutorials, OnlyAFocusedButtonCanBePressedThroughTheTrap) {
    Play(R"(WaitForSeconds {}
        ShowButton { objectID: "Lessons/Nothing.qml" }
        FocusButtonTutorialMacro { objectID: "Lessons/Button.qml"; fingerOffset: "10,0"; flipHorizontal: true }
        WaitForButtonPressed { objectID: "Lessons/Button.qml" })");
    // The tutorial is still in its opening wait and has focused nothing, so the trap swallows this
    // tap.
    Tap("Button");
    EXPECT_EQ(Clicks, 0);

    StepSeconds(1.5);
    // A step whose object is missing logs once and lets the tutorial go on to the next step.
    EXPECT_EQ(TakeLog("Failed to find tutorial object: Nothing"), 1u);
    // The offset is added as written even though the pointer is flipped: it sits 10 to the right
    // of the button's centre, not to the left.
    EXPECT_NEAR(Find("Pointer").Position().X, CenterOf("Button").X + 10, 0.01);
    Tap("Button");
    StepSeconds(0.5);
    EXPECT_EQ(Clicks, 1);
    EXPECT_THAT(Events, ElementsAre("0", "done"));
    // Focusing raises the button above the overlay; the end of the tutorial has to undo that.
    EXPECT_FALSE(Find<Canvas>("Button").OverridesSorting());
}

TEST_F(Tutorials, AFailedStepFreesTheScreenAndTheNextTutorialAndIsNotRepeated) {
    const std::string always = "triggerConditions: IsSceneLoaded { sceneName: '' }\n";
    // The first two carry a trigger and start by themselves. The third has none, so it must stay
    // out of Events.
    Define({always + "ShowCharacter {} ScreenTapOpenEggMenu {}", always, "WaitForScreenTap {}"});
    StepSeconds(5);
    EXPECT_EQ(TakeLog("EggOpenMenu"), 1u);
    // "0" fails and so has no end entry, yet "1" still gets its turn. A second "0" would mean that
    // the failed tutorial had been started again.
    EXPECT_THAT(Events, ElementsAre("0", "1", "done"));
    Tap("Button");
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Tutorials, SkipDoesNothingToOneThatIsNotSkippable) {
    Play("ShowSkipButton {} WaitForSeconds { delayInSeconds: 3 }");
    StepSeconds(1);
    Tap("Skip");
    StepSeconds(1);
    EXPECT_THAT(Events, ElementsAre("0"));
    // The wait is 3 seconds. Two have passed at the check above and 4.5 by the next one, which
    // expects "done" and not "skipped".
    StepSeconds(2.5);
    EXPECT_THAT(Events, ElementsAre("0", "done"));
}

TEST_F(Tutorials, AHoleTriggerStartsItsTutorialInsideThePress) {
    Define({"triggerConditions: HoleButtonSelectedTrigger { course: 'Downs'; holeNumber: 2 }\n WaitForScreenTap {}"});
    Hole hole;
    hole.CourseID = "Downs";
    // Index 2 comes first and must not match. The trigger counts holes from one and Index from
    // zero, so holeNumber 2 is Index 1.
    for (const int index : {2, 1}) {
        hole.Index = index;
        HoleSelectButton::HoleButtonPressed.Raise(hole);
        // There is no step between raising the event and this check, so the tutorial has to start
        // within the event itself.
        EXPECT_EQ(Manager->IsPlaying("0"), index == 1);
    }
}

TEST_F(Tutorials, ADialogCanBeAnsweredAndItsTapDoesNotMoveTheTutorialOn) {
    Instantiate("App/PersistentObjects");
    Play("WaitForScreenTap {}");
    const LocalizedString text("TUTORIAL_SKIP");
    DialogPopup::GenericOkPreset().WithLocalizedText(text, text).Show();
    StepSeconds(1);
    // A tap anywhere would satisfy WaitForScreenTap. Events staying at "0" shows that the dialog
    // kept this one from the tutorial.
    Tap(Find("DialogPopup").FindDescendant("Close")->Require<RectItem>().WorldRect().Center());
    StepSeconds(1);
    EXPECT_FALSE(TutorialManager::IsDialogOpen());
    EXPECT_THAT(Events, ElementsAre("0"));

    // With the dialog gone, the same kind of tap ends the tutorial, but the trap still keeps it
    // from the button.
    Tap("Button");
    StepSeconds(1);
    EXPECT_EQ(Clicks, 0);
    EXPECT_THAT(Events, ElementsAre("0", "done"));
}

/// Steps that no shipped tutorial has, and what they leave while the tutorial goes on.
struct StepCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    std::string Name;
    // QML steps without the enclosing tutorial; the test appends a wait to them.
    std::string Steps;
    // Runs while that wait is still holding the tutorial open.
    std::function<void(Tutorials&)> Expect;
};

class Steps : public Tutorials, public testing::WithParamInterface<StepCase> {};

const StepCase StepCases[] = {
    {"ShowBackgroundOverlay", "ShowBackgroundOverlay {}",
     [](Tutorials& test) {
         const auto& shade = test.Manager->BackgroundOverlay().Require<CanvasGroup>();
         EXPECT_FLOAT_EQ(shade.Alpha(), TutorialBackgroundOverlay::FADE_IN_MAX_ALPHA);
         EXPECT_TRUE(shade.BlocksRaycasts());
     }},
    {"HideBackgroundOverlay", "ShowBackgroundOverlay {} HideBackgroundOverlay {}",
     [](Tutorials& test) {
         const auto& shade = test.Manager->BackgroundOverlay().Require<CanvasGroup>();
         EXPECT_FLOAT_EQ(shade.Alpha(), 0);
         EXPECT_FALSE(shade.BlocksRaycasts());
     }},
    {"ShowSpeechBubbleOnTheRight", "ShowCharacter { position: TutorialCharacter.Right } ShowSpeechBubble {}",
     [](Tutorials& test) {
         // The character is mirrored to face in from the right. The bubble keeps its own scale of
         // 1, so its text is not mirrored along, and only its pivot changes side.
         EXPECT_EQ(test.Manager->Character().Object().LocalScale().X, -1);
         EXPECT_EQ(test.Item("Bubble").Pivot().X, 1);
         EXPECT_EQ(test.Item("Bubble").LocalScale().X, 1);
         EXPECT_EQ(test.Item("Bubble").Position(), test.Manager->Character().SpeechBubblePosition());
     }},
    {"BringButtonToForeground", "BringButtonToForeground { objectID: 'Lessons/Button.qml' }",
     [](Tutorials& test) {
         EXPECT_TRUE(test.Item("Button").Require<Canvas>().OverridesSorting());
         EXPECT_EQ(test.Item("Button").Require<Canvas>().SortingOrder(), TutorialUIButton::ForegroundOrder);
     }},
    {"RestoreButtonSortingOrder",
     "BringButtonToForeground { objectID: 'Lessons/Button.qml' }"
     "RestoreButtonSortingOrder { objectID: 'Lessons/Button.qml' }",
     [](Tutorials& test) { EXPECT_FALSE(test.Item("Button").Require<Canvas>().OverridesSorting()); }},
    {"SetButtonPosition", "SetButtonPosition { objectID: 'Lessons/Button.qml'; position: '40,50' }",
     [](Tutorials& test) { EXPECT_EQ(test.Item("Button").LocalPosition(), Vec2(40, 50)); }},
    {"PointAtTutorialObjectScaled",
     "PointAtTutorialObject { objectID: 'Lessons/Button.qml'; pointerType: TutorialPointer.Secondary; scale: 2; "
     "offset: '10,0' }",
     [](Tutorials& test) {
         EXPECT_EQ(test.Item("SecondPointer").LocalScale(), Vec2(2, 2));
         // The scale applies to the offset too: 10 times 2 puts the pointer 20 from the button.
         EXPECT_NEAR(test.Item("SecondPointer").Position().X, test.Item("Button").Position().X + 20, 0.01);
     }},
};

TEST_P(Steps, LeaveTheScreenAsTheySayUntilTheTutorialEnds) {
    // The added wait keeps the tutorial alive for the check at 3 seconds and lets it end before
    // the one at 7.
    Play(GetParam().Steps + " WaitForSeconds { delayInSeconds: 5 }");
    StepSeconds(3);
    GetParam().Expect(*this);
    StepSeconds(4);
    EXPECT_THAT(Events, ElementsAre("0", "done"));
    // Holds for each case, including the one that raises the button and has no step to lower it
    // again.
    EXPECT_FALSE(Item("Button").Require<Canvas>().OverridesSorting());
}

INSTANTIATE_TEST_SUITE_P(Unused, Steps, testing::ValuesIn(StepCases), [](const auto& info) { return info.param.Name; });

/// With the app's own persistent objects, a session that is not signed in, and a blank scene for the main menu.
class CompleteActions : public Tutorials, public testing::WithParamInterface<std::string> {
protected:
    CompleteActions() {
        WriteAsset("Scenes/SkimmoMainMenuScene.qml", "Scene {}");
        GameApp::CreatePersistentObjects();
        Instantiate("App/SessionManager");
    }
};

TEST_P(CompleteActions, LeadToTheMainMenuAfterTheTutorialIsRecorded) {
    // There are no steps at all, so the tutorial goes straight to its complete action.
    Play("completeActions: " + GetParam() + " {}");
    ASSERT_TRUE(StepUntil([this] { return !Manager->ActiveTutorial(); }));
    EXPECT_EQ(Scenes::Active().Name(), "SkimmoMainMenuScene");
    EXPECT_THAT(Events, ElementsAre("0", "done"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, CompleteActions, testing::Values("LoadMainMenu", "LoadBirdieMenu"));

/// A hole whose tee overlooks a funnel with the cup at its bottom, with a pit to its left.
class Lessons : public Tutorials {
protected:
    // This is SetUp and not a constructor because the ASSERT macros return from the function,
    // which a constructor does not allow.
    void SetUp() override {
        // The ground is missing between 10 and 36, which is the pit. The tee at 38 stands on the
        // ledge from 36 to 40, and the cup at 52 lies on the floor between 50 and 54, so a flap
        // left leads to the pit and one right to the cup.
        constexpr auto funnel = R"(
ground 0,30 10,30
ground 36,30! 40,30! 50,8! 54,8! 64,30! 100,30
tee 38
cup 52 green 2
)";
        // The courses are these alone.
        WriteAsset("Courses/Social.hole", funnel);
        WriteAsset("Courses/Near/world.json",
                   R"({"id": "Near", "index": 0, "name": "WORLD_MEADOW", "courses": ["First"]})");
        WriteAsset(
            "Courses/Near/First/course.json",
            R"({"id": "First", "name": "COURSE_FIRST_FLIGHT", "holes": [{"file": "1.hole", "pars": [1, 2, 3, 4]}]})");
        WriteAsset("Courses/Near/First/1.hole", funnel);
        // Replaces the whole set of options, so it has to come before Hole is filled in.
        LaunchOptions::Current = {.Port = 0};
        LaunchOptions::Current.Hole = "Courses/Near/First/1";
        Instantiate("App/AppFlow");
        // There is no bird until the game exists, hence the null check first. Once this has
        // passed, the tests use Bird() without checking.
        ASSERT_TRUE(StepUntil([] { return Bird() && Bird()->IsStateFlagSet(GameState::ACTIVE); }, 30));
        StepSeconds(1);
    }
    // The hook is static, so it is emptied lest it reach into the next test.
    void TearDown() override { MatchScreen::IsTutorialActive = {}; }

    static SkimmoNetworkBird* Bird() {
        const auto game = SkimmoNetworkGameManager::Singleton();
        return game ? game->FindLocalNetworkBird() : nullptr;
    }
    // The default is a short flap; a longer hold makes a glide.
    void Flap(std::string_view button, double seconds = 0.1) {
        Press(CenterOf(button));
        StepSeconds(seconds);
        Release(CenterOf(button));
    }
};

TEST_F(Lessons, DyingOrRestartingDoesNotEndALessonNorCountAsIt) {
    // Without turning the trap off, the overlay would swallow the presses on the flap buttons.
    Play("DisableClickTrap {}"
         "WaitForFlapInput { flapDirection: WaitForFlapInput.Right }"
         "WaitForPlayerToEnterCup {}");
    // The wrong direction, and into the pit: the bird dies and is put back on the tee while the
    // first step goes on waiting.
    Flap("FlapLeft");
    ASSERT_TRUE(StepUntil([] { return Bird()->IsStateFlagSet(GameState::DEAD); }));
    ASSERT_TRUE(StepUntil([] { return Bird()->IsStateFlagSet(GameState::ON_TEE); }, 10));
    StepSeconds(2);
    PressKey(Qt::Key_R);
    StepSeconds(2);
    EXPECT_THAT(Events, ElementsAre("0"));
    // The second step has not begun, so neither the left flap, the death nor the restart counted
    // as the right flap.
    EXPECT_EQ(TakeLog("WaitForPlayerToEnterCup started."), 0);

    Flap("FlapRight");
    StepSeconds(0.5);
    EXPECT_EQ(TakeLog("WaitForPlayerToEnterCup started."), 1);
    ASSERT_TRUE(StepUntil([] { return Bird()->IsStateFlagSet(GameState::FINISHED); }, 10));
    StepSeconds(2);
    EXPECT_THAT(Events, ElementsAre("0", "done"));
}

TEST_F(Lessons, AGlideCountsOnlyInItsDirectionAndOnceBothButtonsAreUp) {
    Play("DisableClickTrap {}"
         "WaitForGlideInput { glideDirection: WaitForGlideInput.Right; minimumGlideDuration: 0.3 }");
    // Held for 1 second, well over the minimum of 0.3, so only the direction can be what rules it
    // out.
    Flap("FlapLeft", 1);
    StepSeconds(3);
    EXPECT_THAT(Events, ElementsAre("0"));
    ASSERT_TRUE(StepUntil([] { return Bird()->IsStateFlagSet(GameState::ON_TEE); }, 10));
    StepSeconds(2);

    Press(CenterOf("FlapRight"));
    StepSeconds(1);
    // The glide is already long enough, but the step does not complete while the button is down.
    EXPECT_THAT(Events, ElementsAre("0"));
    Release(CenterOf("FlapRight"));
    StepSeconds(0.5);
    EXPECT_THAT(Events, ElementsAre("0", "done"));
}

} // namespace
} // namespace pw
