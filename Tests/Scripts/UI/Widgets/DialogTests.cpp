/*
 * Plays dialogs on a stepped screen and checks what the player would see and which callbacks run.
 * The fixture loads a small Home scene, and each test queues messages or questions, advances time
 * until the panels have settled, then acts on the top of the MenuPanel stack. Callbacks append
 * words to one shared string, so a single comparison proves which of them ran, how often and in
 * what order. Every tap or key press has to be followed by enough stepped time before the next
 * look at the screen, which is why the input helpers settle by themselves.
 */
#include "Platform/Core/Application.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Scenes.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"
#include "Scripts/Infrastructure/Errors/LocalizedErrorStrings.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/UI/Dialogs/AppUpdateRequiredDialog.h"
#include "Scripts/UI/Dialogs/ConfirmationDialog.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/Screen/OverlayBackground.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gmock/gmock.h>

namespace pw {

/// Has no services, and so no internet.
class OfflineSession : public ClientSessionManager {
    Q_OBJECT

    void OnServicesInitialized(bool) override {}
};

PW_QML_TYPE(OfflineSession)

namespace {

using namespace LocalizedErrorStrings;
using testing::HasSubstr;

// Only code 0 makes a successful status. The message holds markup and a placeholder on purpose:
// code 7 in the last test expects to find it on screen unchanged.
SharedSessionStatus Status(int errorCode) {
    return std::make_shared<SessionStatus>(errorCode == 0, SessionStatus::NewEmptyPayload(), errorCode, "<u>{0}</u>");
}

class Dialogs : public ScreenTest {
protected:
    // The scene file has to be written before it is loaded by name, and the final settling lets
    // every test begin with Home on screen.
    Dialogs() {
        GameApp::CreatePersistentObjects();
        WriteAsset("Scenes/Home.qml",
                   "Scene { RectItem { objectName: 'Home'; Canvas {} CanvasGroup {} GalleryMenu {} } }");
        Scenes::Load("Home");
        Settle();
    }

    // Long enough for one panel to open or close, yet shorter than the pause between two queued
    // messages, which the first test relies on.
    void Settle() { StepSeconds(0.45); }

    // Only asks for the message. It may appear later, once an earlier message or a scene
    // transition is over, so callers step time before they look.
    static void Say(const std::string& body) { DialogPopup::GenericOkPreset().WithStringText("", body).Show(); }

    template <class T = RectItem>
    static T& InTop(const char* name) {
        // Searches only the last panel of the stack, so equal names in covered dialogs don't
        // interfere. The stack must not be empty here.
        return Ref(MenuPanel::TraceStack().back()->Object().FindDescendant(name))->template Require<T>();
    }

    void TapInTop(const char* name) {
        Tap(InTop(name).WorldRect().Center());
        Settle();
    }

    void Back() {
        PressKey(Qt::Key_Escape);
        Settle();
    }

    /// The body of the active dialog, or "home".
    std::string Shown() {
        // The null check comes first because the next line dereferences the active menu. A screen
        // without a menu thus reads as "nothing", which no test mistakes for "home".
        if (!MenuPanel::ActiveMenu())
            return "nothing";
        return MenuPanel::ActiveMenu()->IsLandingMenu() ? "home" : InTop<Label>("Body").Text();
    }

    void ExpectScreenFree() {
        EXPECT_EQ(Shown(), "home");
        EXPECT_FALSE(OverlayBackground::Instance()->IsShowing());
    }

    // With these settings a tap on Yes both answers and closes, so it leaves "yes closed " in the
    // string, in that order. The callbacks capture the fixture, and tests replace single fields to
    // vary the question.
    ConfirmationDialog::Request Question() {
        return {.CanBeClosed = true,
                .AutoCloseAfterClick = true,
                .BodyLocalizedString = LocalizedString("GENERAL_OK"),
                .YesCallback = [this] { _heard += "yes "; },
                .CloseCallback = [this] { _heard += "closed "; }};
    }

    std::string _heard;
};

TEST_F(Dialogs, MessagesComeInOrderWithAPauseBetween) {
    Say("one");
    Say("two");
    Settle();
    EXPECT_EQ(Shown(), "one");
    TapInTop("FooterButton");
    ExpectScreenFree();
    // The tap has already let 0.45 seconds pass with Home still free. Another 0.9 must be enough
    // for the second message, so the pause ends somewhere between 0.45 and 1.35 seconds.
    StepSeconds(0.9);
    EXPECT_EQ(Shown(), "two");
    // One child means that the first message's button has not stayed beside the second's.
    EXPECT_EQ(InTop("Footer").Children().size(), 1u);
}

TEST_F(Dialogs, AMessageWaitsForTheStackAndForTheWipe) {
    ConfirmationDialog::Show(Question());
    // Said while the question is still being pushed, with no time stepped between. The message
    // must end up above the question, so the two Backs below close first the message, then the
    // question.
    Say("after the push");
    StepSeconds(1);
    EXPECT_EQ(Shown(), "after the push");
    Back();
    Back();

    TransitionManager::Instance()->FullTransitionToSceneAsync("Home");
    Say("after the wipe");
    // Stops at the first step at which the popup is on the stack, so the next line proves that the
    // transition was over by then and not merely some time later.
    ASSERT_TRUE(StepUntil([] { return DialogPopup::Instance()->IsInStack(); }));
    EXPECT_FALSE(TransitionManager::IsTransitioning());
    Settle();
    Back();
    ExpectScreenFree();
}

TEST_F(Dialogs, ACoveredDialogKeepsItsRequest) {
    ConfirmationDialog::Show(Question());
    Settle();
    Say("message");
    Settle();
    AppUpdateRequiredDialog::Show();
    Settle();
    // Subscribed without tapping the button afterwards: the "okay " expected below comes from the
    // Back key, which therefore has to count as pressing it.
    AppUpdateRequiredDialog::Instance()->OkayButton().OnClick.Subscribe(this, [this] { _heard += "okay "; });

    Back();
    EXPECT_EQ(Shown(), "message");
    EXPECT_TRUE(OverlayBackground::Instance()->IsShowing());
    TapInTop("FooterButton");
    // The question was covered by two dialogs in turn and must still hold its own callbacks.
    // Together with the Back above, this tap completes "okay yes closed ".
    TapInTop("Yes");
    EXPECT_EQ(_heard, "okay yes closed ");
    ExpectScreenFree();
}

TEST_F(Dialogs, ADialogOutlastsItsSceneAndAClearedStackLeavesNothingBehind) {
    Say("message");
    Settle();
    Scenes::Load("Home");
    Settle();
    EXPECT_EQ(Shown(), "message");
    EXPECT_TRUE(OverlayBackground::Instance()->IsShowing());

    MenuPanel::ClearStackAsync(false);
    // Checked with no time stepped, so clearing the stack has to hide the background at once
    // rather than fade it out later.
    EXPECT_FALSE(OverlayBackground::Instance()->IsShowing());
    Say("next");
    Settle();
    EXPECT_EQ(Shown(), "next");
}

TEST_F(Dialogs, OnlyItsButtonClosesAMessageThatCannotBeClosed) {
    DialogPopup::Builder()
        .WithTapEmptyAreaCloseBehaviour()
        .WithStringText("", "stay")
        .WithButton({}, [this] { _heard = Shown(); })
        .Show();
    Settle();
    Tap({20, 20});
    Back();
    EXPECT_EQ(Shown(), "stay");
    TapInTop("FooterButton");
    EXPECT_EQ(_heard, "home");
}

TEST_F(Dialogs, AnExceptionShowsItsBestWordsAndIsCopiedInEnglish) {
    // Markup and a placeholder in the exception's text must reach the dialog as they are, neither
    // interpreted nor formatted.
    const Exception plain("<color=#ff0000>raw {0}");
    // Each case has to leave the screen free for the next one. The tap on the button comes before
    // Back because the clipboard is compared at the end of the test.
    const auto expectBody = [&](const std::string& body) {
        Settle();
        EXPECT_EQ(Shown(), body);
        TapInTop("FooterButton");
        Back();
    };
    // Taken before the locale changes, because the same call returns the German text afterwards.
    // The last dialog is expected in German while its copy on the clipboard holds this string.
    const std::string english = ERROR_NO_INTERNET.GetLocalizedString();
    Localization::SetSelectedLocale("de");

    ExceptionExtensions::ShowDialogPopup(plain);
    expectBody(plain.what());
    ExceptionExtensions::ShowDialogPopup(plain, "message");
    expectBody("message");
    // A localized string attached to the exception wins over the message passed by the caller,
    // which in turn wins over the exception's own text.
    ExceptionExtensions::ShowDialogPopup(ExceptionExtensions::WithLocalizedString(plain, ERROR_NO_INTERNET), "message");
    expectBody(ERROR_NO_INTERNET.GetLocalizedString());
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              fmt::format("Uh-oh!\n{0}\n\nException:\n{1}\n", english, plain.what()));
}

TEST_F(Dialogs, AQuestionValidatesItsInputAndRefusesASecondQuestion) {
    ConfirmationDialog::Request request = Question();
    request.RequiresInput = true;
    // Returns the verdict together with the error to show for a refusal. Only "y" passes, so the
    // empty input of the first tap on Yes is refused.
    request.InputValidation = [](const std::string& text) { return std::pair(text == "y", ERROR_MATCH_FULL); };
    ConfirmationDialog::Show(request);
    ConfirmationDialog::Show(Question());
    EXPECT_EQ(TakeLog("Confirmation dialog is already active."), 1);
    Settle();
    EXPECT_FALSE(InTop("No").IsActiveSelf());

    TapInTop("Yes");
    EXPECT_EQ(InTop<Label>("LowerText").Text(), ERROR_MATCH_FULL.GetLocalizedString());
    TapInTop("Input");
    Type("y");
    EXPECT_EQ(InTop<Label>("LowerText").Text(), "");
    // Return has to submit like the Yes button. A single "yes closed " afterwards shows that
    // neither the refused input nor the refused second question ran a callback.
    PressKey(Qt::Key_Return);
    Settle();
    EXPECT_EQ(_heard, "yes closed ");
}

TEST_F(Dialogs, ATapBesideAQuestionNeedsNoCallbackAndItsCloseMayAskAnother) {
    ConfirmationDialog::Request request = Question();
    request.CanTapEmptyAreaToDismiss = true;
    // Opens the second question from within the closing of the first, so the first must no longer
    // count as active by then. This replaces the callback that writes "closed ", hence both words
    // below come from the second question.
    request.CloseCallback = [this] { ConfirmationDialog::Show(Question()); };
    ConfirmationDialog::Show(request);
    Settle();
    Tap({20, 20});
    StepSeconds(1);
    TapInTop("Yes");
    EXPECT_EQ(_heard, "yes closed ");
}

TEST_F(Dialogs, QuittingIsAskedFirst) {
    Application::QuitRequested.Subscribe(this, [this] { _heard += "quit"; });
    // No comes first, so the check at the top of the second round proves that it did not quit. Yes
    // then has to raise the event exactly once.
    for (const char* answer : {"No", "Yes"}) {
        EXPECT_EQ(_heard, "");
        Find<MenuPanel>("Home").ShowQuitGameDialog();
        Settle();
        TapInTop(answer);
    }
    EXPECT_EQ(_heard, "quit");
}

TEST_F(Dialogs, AnOnlineButtonExplainsItselfUntilSigningInSucceeds) {
    auto& session = Show("WorldObject { OfflineSession { productionEnvironmentConfig: EnvironmentConfigData {} } }")
                        .Require<OfflineSession>();
    SceneObject& face = Show("ButtonFace { objectName: 'Online'; CustomButton { requiresOnline: true } }");
    face.Require<CustomButton>().OnClick.Subscribe(this, [this] { _heard += "click"; });
    const Graphic& look = *face.GetComponentInChildren<Graphic>();
    const auto tap = [&] {
        Tap("Online");
        Settle();
    };

    const std::pair<int, std::string> reasons[] = {{40356, ERROR_NO_SESSION.GetLocalizedString()},
                                                   {90001, ERROR_BC_UNREACHABLE.GetLocalizedString()},
                                                   {7, "<u>{0}</u>"},
                                                   {40322, "new version"}};
    for (const auto& [code, reason] : reasons) {
        session.SetCurrentSessionStatus(Status(code));
        tap();
        EXPECT_THAT(Shown(), HasSubstr(reason));
        Back();
    }

    session.SetCurrentSessionStatus(Status(7));
    tap();
    // The button of this dialog tries to sign in again. The session has no services, so the
    // attempt ends in the no-internet message with error 2.
    TapInTop("FooterButton");
    Settle();
    EXPECT_EQ(Shown(), ERROR_NO_INTERNET.GetLocalizedString() + "\n(Error 2)");
    TakeLog("Failed to authenticate");
    Back();
    EXPECT_EQ(look.GetMaterial(), Graphic::Material::Greyscale);

    session.SetCurrentSessionStatus(Status(0));
    // Compared without stepping time: the button must lose its grey look as soon as the status
    // changes.
    EXPECT_EQ(look.GetMaterial(), Graphic::Material::Default);
    tap();
    // One "click" after six taps on the button shows that the five made without a session opened
    // an explanation and never raised OnClick.
    EXPECT_EQ(_heard, "click");
}

} // namespace

} // namespace pw

#include "DialogTests.moc"
