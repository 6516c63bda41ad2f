#include "Platform/Ui/Canvas.h"
#include "Scripts/DataManagement/Courses/Course.h"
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
            const std::string key = fmt::format("Lessons{0}/Lesson.qml", keys.size());
            WriteAsset(key, fmt::format("TutorialData {{\n tutorialID: '{0}'\n {1} }}", keys.size(), body));
            keys.push_back(QString::fromStdString(key));
        }
        auto overlay = Template("Tutorial/TutorialOverlay").Create();
        Manager = &overlay->Require<TutorialManager>();
        Manager->setProperty("tutorialDefinitions", keys);
        Instantiate(std::move(overlay));
    }

    Task<> Play(const std::string& body) {
        Define({body});
        return Manager->PlayTutorial(&Assets::Load<TutorialData>("Lessons0/Lesson.qml"), false);
    }

    Ref<TutorialManager> Manager;
    std::vector<std::string> Events;
    int Clicks = 0;
};

TEST_F(Tutorials, OnlyAFocusedButtonCanBePressedThroughTheTrap) {
    Play(R"(WaitForSeconds {}
        ShowButton { objectID: "Lessons/Nothing.qml" }
        FocusButtonTutorialMacro { objectID: "Lessons/Button.qml"; fingerOffset: "10,0"; flipHorizontal: true }
        WaitForButtonPressed { objectID: "Lessons/Button.qml" })");
    Tap("Button");
    EXPECT_EQ(Clicks, 0);

    StepSeconds(1.5);
    EXPECT_EQ(TakeLog("Failed to find tutorial object: Nothing"), 1u);
    EXPECT_NEAR(Find("Pointer").Position().X, CenterOf("Button").X + 10, 0.01);
    Tap("Button");
    StepSeconds(0.5);
    EXPECT_EQ(Clicks, 1);
    EXPECT_THAT(Events, ElementsAre("0", "done"));
    EXPECT_FALSE(Find<Canvas>("Button").OverridesSorting());
}

TEST_F(Tutorials, AFailedStepFreesTheScreenAndTheNextTutorialAndIsNotRepeated) {
    const std::string always = "triggerConditions: IsSceneLoaded { sceneName: '' }\n";
    Define({always + "ShowCharacter {} ScreenTapOpenEggMenu {}", always, "WaitForScreenTap {}"});
    StepSeconds(5);
    EXPECT_EQ(TakeLog("EggOpenMenu"), 1u);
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
    StepSeconds(2.5);
    EXPECT_THAT(Events, ElementsAre("0", "done"));
}

TEST_F(Tutorials, AHoleTriggerStartsItsTutorialInsideThePress) {
    Define({"triggerConditions: HoleButtonSelectedTrigger { course: 'Downs'; holeNumber: 2 }\n WaitForScreenTap {}"});
    Hole hole;
    hole.CourseID = "Downs";
    for (const int index : {2, 1}) {
        hole.Index = index;
        HoleSelectButton::HoleButtonPressed.Raise(hole);
        EXPECT_EQ(Manager->IsPlaying("0"), index == 1);
    }
}

TEST_F(Tutorials, ADialogCanBeAnsweredAndItsTapDoesNotMoveTheTutorialOn) {
    Instantiate("App/PersistentObjects");
    Play("WaitForScreenTap {}");
    const LocalizedString text("TUTORIAL_SKIP");
    DialogPopup::GenericOkPreset().WithLocalizedText(text, text).Show();
    StepSeconds(1);
    Tap(Find("DialogPopup").FindDescendant("Close")->Require<RectItem>().WorldRect().Center());
    StepSeconds(1);
    EXPECT_FALSE(TutorialManager::IsDialogOpen());
    EXPECT_THAT(Events, ElementsAre("0"));

    Tap("Button");
    StepSeconds(1);
    EXPECT_EQ(Clicks, 0);
    EXPECT_THAT(Events, ElementsAre("0", "done"));
}

} // namespace
} // namespace pw
