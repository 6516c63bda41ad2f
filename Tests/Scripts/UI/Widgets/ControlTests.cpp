#include "Platform/Audio/AudioSource.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/UI/Buttons/CustomCycleButton.h"
#include "Scripts/UI/Buttons/NotificationIndicator.h"
#include "Scripts/UI/Buttons/UiFeedbackHelper.h"
#include "Scripts/UI/Controls/CustomInputField.h"
#include "Scripts/UI/Controls/CustomRadioButton.h"
#include "Scripts/UI/Controls/CustomToggle.h"
#include "Scripts/UI/Controls/ValueIncrementer.h"
#include "Scripts/UI/Links/URLHandler.h"
#include "Scripts/UI/Screen/BackgroundSnapper.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <QDesktopServices>

namespace pw {

// Takes over these schemes for as long as it lives and keeps each address in the order of arrival.
// File links are included so that one let through would show up in the list. The destructor must
// give the schemes back, since Qt holds on to the receiver.
class Browser : public QObject {
    Q_OBJECT

public:
    Browser() {
        for (const char* scheme : Schemes)
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~Browser() override {
        for (const char* scheme : Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    Q_INVOKABLE void Open(const QUrl& url) { Opened.push_back(url.toString().toStdString()); }

    std::vector<std::string> Opened;

private:
    static constexpr const char* Schemes[] = {"https", "mailto", "file"};
};

namespace {

using Controls = ScreenTest;

TEST_F(Controls, AClickIsSeenAndHeardEvenIfItHidesTheButton) {
    Show("ButtonFace { objectName: 'Go'; CustomButton {} }");
    auto& button = Find<CustomButton>("Go");
    std::string heard;
    button.OnPress.Subscribe(this, [&] { heard += "press "; });
    button.OnUnhighlight.Subscribe(this, [&] { heard += "unhighlight "; });
    button.OnRelease.Subscribe(this, [&] { heard += "release "; });
    button.OnClick.Subscribe(this, [&] {
        heard += "click";
        // The button goes inactive inside its own click, yet the sound must play and the face must
        // return to full size.
        button.Object().SetActive(false);
    });

    Press(CenterOf("Go"));
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Find("Face").LocalScale().X, 0.9f);
    Release(CenterOf("Go"));
    EXPECT_EQ(heard, "press unhighlight release click");
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<AudioSource>(), &AudioSource::IsPlaying));
    StepSeconds(0.5);
    EXPECT_EQ(Find("Face").LocalScale(), Vec2::All(1));
}

TEST_F(Controls, APressThatIsNoClickStillEndsAtRest) {
    Show("ButtonFace { objectName: 'Go'; CustomButton {} }");
    auto& button = Find<CustomButton>("Go");
    button.OnClick.Subscribe(this, [] { ADD_FAILURE(); });
    // A finger lifted elsewhere, a button hidden under the finger, and a button disabled under it.
    // The last one leaves the button disabled, so it has to stay at the end: no later press would
    // count.
    const std::function<void()> interruptions[] = {
        [&] {
            Move({10, 10});
            Release({10, 10});
        },
        [&] {
            button.Object().SetActive(false);
            Release(CenterOf("Go"));
            button.Object().SetActive(true);
        },
        [&] {
            button.SetInteractable(false);
            Release(CenterOf("Go"));
        },
    };
    for (const auto& interrupt : interruptions) {
        Press(CenterOf("Go"));
        StepSeconds(0.2);
        interrupt();
        StepSeconds(0.2);
        EXPECT_EQ(Find("Face").LocalScale(), Vec2::All(1));
    }
}

TEST_F(Controls, ABadgeNeverDriftsHoweverItsBounceIsInterrupted) {
    Show("IconFace { Badge { objectName: 'Badge' } }");
    auto& badge = Find<NotificationIndicator>("Badge");
    RectItem& item = Find("Badge");
    const float restY = item.AnchoredPosition().Y;
    for (const int count : {3, 4, 0, 2, -1, 1}) {
        badge.SetNotificationCount(count);
        EXPECT_EQ(item.IsActiveSelf(), count > 0);
        StepSeconds(0.17);
        // Each bounce must start from the resting place. One that started from where the last was
        // cut off would stand at 80 above it on the second count, not 40.
        EXPECT_NEAR(item.AnchoredPosition().Y, restY + 40, 0.01);
    }
    StepSeconds(12);
    EXPECT_NEAR(item.AnchoredPosition().Y, restY, 0.01);
    EXPECT_NEAR(item.LocalRotation(), 0, 0.01);
}

TEST_F(Controls, ATabThatIsLeftMidSlideEndsInItsInactivePlace) {
    Show("RectItem { objectName: 'Tab'; LayoutElement {} RectItem { objectName: 'Icon' } }");
    auto& layout = Find<LayoutElement>("Tab");
    int swaps = 0;
    // The slide is cut off after 0.2 s by the opposite one. Its callback has run by then and must
    // not run a second time.
    UiFeedbackHelper::CreateNavigationButtonActiveSequence(&Find("Tab"), &Find("Icon"), &layout, {}, {},
                                                           [&] { ++swaps; });
    StepSeconds(0.2);
    UiFeedbackHelper::CreateNavigationButtonInactiveSequence(&Find("Tab"), &Find("Icon"), &layout, {}, {});
    StepSeconds(0.5);
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(Find("Tab").AnchoredPosition().X, 0);
    EXPECT_EQ(Find("Icon").AnchoredPosition().X, -20);
    EXPECT_EQ(layout.PreferredSize().Y, 210);
}

TEST_F(Controls, ACycleButtonWrapsRound) {
    Show("CycleButton { objectName: 'Cycle'; options: ['GENERAL_YeS', 'GENERAL_NO'] }");
    auto& cycle = Find<CustomCycleButton>("Cycle");
    std::vector<int> ids;
    cycle.OnCycleOptionChanged.Subscribe(this, [&](const auto& option) { ids.push_back(option.Id); });
    // Option 1 is the last, so one tap wraps round to 0. The list holds just that 0, which shows
    // that setting the initial option raises no event.
    cycle.SetInitialOption(1);
    Tap("Cycle");
    EXPECT_EQ(ids, std::vector{0});
    EXPECT_EQ(Find<Label>("Label").Text(), "Yes");
}

TEST_F(Controls, AGroupKeepsOneOnUnlessItAllowsNone) {
    Show(R"(RectItem { objectName: 'Group'; ColumnLayout {} CustomRadioButtonGroup { id: group }
        RadioOption { objectName: 'A'; group: group; isOn: true } RadioOption { objectName: 'B'; group: group } })");
    auto &a = Find<CustomRadioButton>("A"), &b = Find<CustomRadioButton>("B");
    int clicks = 0;
    b.OnClick.Subscribe(this, [&] { ++clicks; });
    Tap("B");
    // B is already on, so this second tap neither turns it off nor counts as a click.
    Tap("B");
    EXPECT_TRUE(!a.IsOn() && b.IsOn());
    EXPECT_EQ(clicks, 1);

    auto& group = Find<CustomRadioButtonGroup>("Group");
    group.AllowSwitchOff = true;
    Tap("B");
    EXPECT_FALSE(group.AnyButtonsOn());
}

TEST_F(Controls, AToggleSlidesItsKnobAndNamesItsState) {
    SceneObject& item = Show("ToggleSwitch { objectName: 'T'; textWhenOn: 'GENERAL_ON'; textWhenOff: 'GENERAL_OFF' }");
    const RectItem& knob = *item.Require<CustomToggle>().property("checkmarkTransform").value<RectItem*>();
    EXPECT_EQ(knob.AnchoredPosition().X, -30);
    Tap("T");
    // Right after the tap the knob is still on its left half, which shows that it slides and does
    // not jump.
    EXPECT_LT(knob.AnchoredPosition().X, 0);
    StepSeconds(0.3);
    EXPECT_EQ(knob.AnchoredPosition().X, 30);
    EXPECT_EQ(item.GetComponentInChildren<Label>()->Text(), "On");
}

TEST_F(Controls, AStepperRefusesWhatItsBoundsOrAValidationForbid) {
    auto& stepper = Show("Stepper { value: 3; minValue: 1; maxValue: 4 }").Require<ValueIncrementer>();
    stepper.ValidationFunctions.push_back([](int value) { return value != 2; });
    std::vector<int> values;
    stepper.ValueChangedEvent.Subscribe(this, [&](int value) { values.push_back(value); });
    // From 3 the taps ask for 4, 5, 3 and 2. The maximum refuses 5 and the validation refuses 2,
    // so only 4 and 3 are announced.
    for (const char* button : {"Increment", "Increment", "Decrement", "Decrement"})
        Tap(button);
    EXPECT_EQ(values, (std::vector{4, 3}));

    Label& number = Find<Label>("Value");
    StepSeconds(0.06);
    // The refused last tap tints the number for a moment, which takes away its green. Colour and
    // size must then return in full.
    EXPECT_LT(number.GetColor().G, 0.5f);
    StepSeconds(0.3);
    EXPECT_EQ(number.GetColor().G, 1);
    EXPECT_EQ(number.LocalScale(), Vec2::All(1));
}

TEST_F(Controls, AnInputSubmitsOnceForEachSetUpAndRecoversFromErrors) {
    auto& input = Show("InputBox {}").Require<CustomInputField>();
    std::string submitted;
    CustomInputField::SetupInfo info;
    // A callback may set the field up again, as a dialog does that asks a second time.
    info.SubmitCallback = [&](const std::string& text) {
        submitted += text;
        if (text == "a")
            input.Setup(info);
    };
    input.Setup(info);
    for (const char* text : {"a", "b", "c"}) {
        Tap("Input");
        Type(text);
        PressKey(Qt::Key_Return);
    }
    // The first submission sets the field up again, so "b" goes through. Nothing does so after
    // "b", so "c" is dropped.
    EXPECT_EQ(submitted, "ab");

    const Color ink = Find<Label>("Text").GetColor();
    const Vec2 place = CenterOf("Input");
    input.SetToErrorState();
    Step(3);
    // The second error arrives while the first is still being shown. The field must return to its
    // original colour and place, not to those it had halfway.
    input.SetToErrorState();
    EXPECT_NE(Find<Label>("Text").GetColor(), ink);
    input.WipeErrorState();
    StepSeconds(0.5);
    EXPECT_EQ(Find<Label>("Text").GetColor(), ink);
    EXPECT_LT(Distance(CenterOf("Input"), place), 0.01f);
}

TEST_F(Controls, OnlyWebAndMailAddressesOpen) {
    Browser browser;
    for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "smb://host/share"}) {
        URLHandler::Open(url);
        EXPECT_EQ(TakeLog("URLHandler: "), 1) << url;
    }
    URLHandler::Open("HTTPS://a.example/");
    URLHandler::Open("mailto:help@a.example?subject=Hi");
    // The scheme is matched without regard to case, and QUrl writes it in lower case.
    EXPECT_EQ(browser.Opened, (std::vector<std::string>{"https://a.example/", "mailto:help@a.example?subject=Hi"}));
}

TEST_F(Controls, ALinkOpensWhenPressedAndReleased) {
    Browser browser;
    // The first link names an entry of this table, while the second carries its address itself.
    WriteAsset("DataContainers/TestLinks.qml", "HyperlinksData { links: ({ rules: 'https://a.example/rules' }) }");
    Show(R"(Label { markup: true; text: '<link=rules>OOOOO</link> <link=https://b.example/>OOOOO</link>'
        TextHyperlinks { hyperlinksData: 'DataContainers/TestLinks.qml' } })");
    const Vec2 left(900, 540), right(1020, 540);
    // Pressing one link and releasing on another opens neither, so the list below holds just the
    // two taps.
    Drag(left, right);
    Tap(left);
    Tap(right);
    EXPECT_EQ(browser.Opened, (std::vector<std::string>{"https://a.example/rules", "https://b.example/"}));
}

TEST_F(Controls, ABackgroundReachesPastTheNotchAndAnAlignerFollowsItsTarget) {
    Screen::SetSafeArea({{100, 0}, {1820, 1080}}, {{{0, 400}, {100, 600}}, {{1820, 400}, {1920, 600}}});
    Show(R"(RectItem { ScreenSafeAreaConfiner {}
        Box { objectName: 'Back'; BackgroundSnapper { edge: BackgroundSnapper.Left; extraPaddingPixels: 2 } }
        RectItem { id: target; objectName: 'Target'; size: '10,10'; position: '300,200' }
        RectItem { objectName: 'Follower'; size: '10,10'; Aligner { alignTarget: target } } })");
    Step(3);
    // The screen's own edge at 0, less 2 pixels of extra padding, not the safe area's edge at 100.
    EXPECT_NEAR(Find("Back").WorldRect().Min.X, -2, 0.01);
    EXPECT_NEAR(Find("Back").WorldRect().Max.X, 1852, 0.01);
    // The follower takes over the target's horizontal place and keeps its own height at
    // mid-screen.
    EXPECT_EQ(CenterOf("Follower"), Vec2(CenterOf("Target").X, 540));
}

} // namespace

} // namespace pw

#include "ControlTests.moc"
