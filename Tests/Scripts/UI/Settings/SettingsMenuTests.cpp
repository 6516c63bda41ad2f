/*
 * Taps through the settings page and the account recovery dialog, and checks what comes out of
 * them: the stored layout, the clipboard, the mail link and the account id. One fixture has a
 * session that never signed in, the other signs in to a test server before its button appears. In
 * both, the persistent objects are created first, then the session manager, then the page that
 * uses it.
 */
#include "Scripts/App/GameApp.h"
#include "Scripts/Infrastructure/Settings/SettingsManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Settings/SettingsMenu.h"
#include "Tests/ScreenSupport/ScreenTest.h"
#include "Tests/ServerSupport/TestServer.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrlQuery>
#include <gmock/gmock.h>

namespace pw {

// Receives mailto links in place of the desktop's mail program for as long as it lives. Qt finds
// Open by its name, so the method must stay invokable and keep that name. The destructor has to
// unregister it, or Qt would go on calling an object that is gone.
class MailApp : public QObject {
    Q_OBJECT

public:
    MailApp() { QDesktopServices::setUrlHandler("mailto", this, "Open"); }
    ~MailApp() override { QDesktopServices::unsetUrlHandler("mailto"); }

    Q_INVOKABLE void Open(const QUrl& url) { Opened = url; }

    QUrl Opened;
};

namespace {

using testing::HasSubstr;

/// With a session that has never signed in.
class Settings : public ScreenTest {
protected:
    Settings() {
        GameApp::CreatePersistentObjects();
        Instantiate("App/SessionManager");
        Instantiate("Settings/Settings");
        StepSeconds(0.1f);
    }

    void Open() {
        Find<SettingsMenu>("SettingsMenu").Push();
        StepSeconds(0.5f);
    }

    static std::string AccountId() { return SkimmoClientSessionManager::Singleton()->GetAccountId(); }
};

TEST_F(Settings, AnUnknownStoredLayoutFallsBackToButtonsAndATapMovesOn) {
    // No layout that the menu knows has the value 7. It is shown as the first option, so one tap
    // leads to the second.
    SettingsManager::Controls().SetValue(static_cast<ControlType>(7));
    Open();
    const Label& shown = *Find("Controls").GetComponentInChildren<Label>();
    EXPECT_EQ(shown.Text(), "Buttons");

    Tap("Controls");
    EXPECT_EQ(shown.Text(), "Buttons + sides");
    EXPECT_EQ(SettingsManager::Controls().Value(), ControlType::ButtonsAndSides);
}

TEST_F(Settings, TheIdIsCopiedAndEveryTenthTapAsksForTheAdTestSuite) {
    Open();
    int requests = 0;
    const Mortal listener;
    SettingsMenu::AdTestSuiteRequested.Subscribe(&listener, [&] { ++requests; });
    for (int tap = 1; tap <= 20; ++tap) {
        Tap("PlayerId");
        // Integer division gives the expected count: 0 up to tap 9, 1 from tap 10 and 2 at tap 20.
        EXPECT_EQ(requests, tap / 10);
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), AccountId());
}

TEST_F(Settings, SignedOutTheAccountRowsAreDeadButSupportCanBeWrittenTo) {
    Open();
    for (const char* row : {"SecureAccount", "RecoverAccount", "DeleteAccount"})
        EXPECT_FALSE(Find<CustomButton>(row).IsUsable()) << row;

    MailApp mail;
    Tap("Contact");
    const QUrlQuery query(mail.Opened);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "Pellowick Support Request");
    // The line breaks on both sides make sure that the id stands on a line of its own.
    EXPECT_THAT(query.queryItemValue("body", QUrl::FullyDecoded).toStdString(),
                HasSubstr("\nAccount ID: " + AccountId() + "\n"));
}

/// Signed in to a real server, with the recover button on screen.
class Recovery : public ScreenTest {
protected:
    Recovery() {
        // The address must be in place before the session signs in below.
        LaunchOptions::Current.Server = _server.Url();
        GameApp::CreatePersistentObjects();
        Instantiate("App/SessionManager");
        EXPECT_TRUE(Await(SkimmoClientSessionManager::Singleton()->AuthenticatePlayer())->IsAuthenticated);
        Instantiate("Account/RecoverButton");
        StepSeconds(0.1f);
    }

    void Submit(const QString& email, const QString& password) {
        Tap("RecoverAccount");
        StepSeconds(0.5f);
        Tap("Email");
        Type(email);
        // Return moves the focus on to the password field, which is why the next text is typed
        // without a tap.
        PressKey(Qt::Key_Return);
        Type(password);
        Tap("Submit");
    }

    server::TestServer _server;
};

TEST_F(Recovery, AFailureIsShownInFullForTwoSecondsWhileTheOldAccountSignsInAgain) {
    const std::string id = SkimmoClientSessionManager::Singleton()->GetAccountId();
    const Label& text = *Find("OverlayBackground").FindDescendant("Text")->GetComponent<Label>();
    Submit("nobody@example.org", "wrong-password");

    // The seconds for which the failure could be read, at full strength, until the text went.
    double shownFor = 0;
    // The wait ends only after the text has been seen and has gone again, so it cannot end before
    // the failure arrives. Each poll that finds the text at full strength adds one frame.
    ASSERT_TRUE(WaitFor([&] {
        const bool isShown =
            text.IsActiveInHierarchy() && text.Text().starts_with("That didn’t work") && text.Alpha() == 1;
        shownFor += isShown ? Frame : 0;
        return shownFor > 0 && !text.IsActiveInHierarchy();
    }));
    EXPECT_GE(shownFor, 2 - Frame / 2);
    EXPECT_EQ(SkimmoClientSessionManager::Singleton()->GetAccountId(), id);
    TakeLog("Failed to authenticate");
}

} // namespace
} // namespace pw

#include "SettingsMenuTests.moc"
