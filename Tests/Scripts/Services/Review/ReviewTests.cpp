/*
 * Tests when the game asks for a review, what the rating card does and when the store page is
 * opened instead. Launch shows the screen that can hold the card and then initializes the static
 * AppReviewManager; LaunchWithRequester first sets up a session with a chosen number of stars and
 * afterwards adds the object that decides when to ask. Requests then pass a gate of two waits, a
 * minute after the first launch and an hour between prompts, which the tests cross by moving the
 * engine's clock. Results are read from the log, the stored preferences, the card in the scene and
 * the addresses that Browser catches.
 */
#include "Platform/Core/Clock.h"
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Scene/Template.h"
#include "Platform/Services/Ads/AdNetwork.h"
#include "Scripts/DataManagement/Account/SkimmoSinglePlayerDetails.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"
#include "Scripts/Services/Review/AppReviewManager.h"
#include "Scripts/Services/Review/SkimmoAppReviewRequester.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Review/RatingCard.h"
#include "Tests/ScreenSupport/ScreenTest.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace pw {

/// Takes the web addresses that the game opens.
class Browser : public QObject {
    Q_OBJECT

public:
    // The handler applies to the whole process, and Qt finds the method by the name given here, so
    // the string must match the invokable below.
    Browser() { QDesktopServices::setUrlHandler("https", this, "Open"); }
    // Qt keeps a pointer to this object, which would dangle if the handler stayed registered.
    ~Browser() override { QDesktopServices::unsetUrlHandler("https"); }

    Q_INVOKABLE void Open(const QUrl& url) { Opened.push_back(url.toString().toStdString()); }

    std::vector<std::string> Opened;
};

namespace {

using Manager = AppReviewManager;
// Each wait has its own line, so a test can tell which of the two refused.
constexpr const char* MinuteLine = "CanPromptReview false due to MinutesUntilFirstPrompt";
constexpr const char* HourLine = "CanPromptReview false due to HoursBetweenPrompts";

class Review : public ScreenTest {
protected:
    Review() {
        // The options are global, so a test that turned the button on would otherwise affect the
        // next one.
        LaunchOptions::Current.DebugRate = false;
        WriteAsset("Scenes/SkimmoGameScene.qml", "Scene {}");
        WriteAsset("Scenes/SkimmoMainMenuScene.qml", "Scene {}");
        WriteAsset("Scenes/SkimmoEggOpenScene.qml", "Scene {}");
    }

    /// The screen that shows the device's cards, and the review flow, as a launch has them.
    void Launch() {
        _screen = &Show(R"(WorldObject {
            AdScreen {
                cardTemplate: "Ads/Card"; bannerTemplate: "Ads/Banner"; testSuiteTemplate: "Ads/TestSuite"
                ratingCardTemplate: "Review/RatingCard"
            }
        })");
        // Tests load other scenes after this, and the card can be shown only while this screen
        // exists.
        _screen->KeepAcrossScenes();
        Manager::Initialize();
        Step();
    }

    /// With a session whose player has so many stars, as a boot leaves them.
    SkimmoAppReviewRequester& LaunchWithRequester(int stars = 0) {
        // The session has to exist before Account() can be used, as that goes through its
        // singleton.
        Instantiate("App/SessionManager");
        Step();
        // One bronze result on each hole gives one star, so 150 holes make a total of 150.
        for (int hole = 0; hole < stars; ++hole)
            Account().SinglePlayerDetails.EditCourseDetails("course1").UpdateFlapModeHoleDetails(
                hole, 10, SkimmoStarRankType::Bronze);
        Launch();
        Instantiate("Review/AppReviewRequester");
        Step();
        return *Scenes::Find<SkimmoAppReviewRequester>();
    }

    static SkimmoAccountDetails& Account() { return SkimmoClientSessionManager::Singleton()->AccountDetails(); }

    /// In the first minute the gate refuses, so a request that is sent only leaves its line in the log.
    bool SendsPendingRequest(SkimmoAppReviewRequester& requester) {
        // Calls the handler directly, so no scene has to change. A true result also uses the
        // request up: asking again gives false until something new makes a request due.
        requester.OnGoingToMenuFromGame();
        return TakeLog("Review requested, but CanPromptReview is false") == 1;
    }

    // One single step of that length, so even half an hour costs one frame.
    static void PassTime(float seconds) { Engine::Step(seconds); }
    static bool IsCardShown() { return Scenes::Find<RatingCard>() != nullptr; }
    void CloseCard() {
        Tap(Find("RatingCard").FindDescendant("Close")->Require<RectItem>().WorldRect().Center());
        Step(2);
    }
    void Load(const char* scene) {
        Scenes::Load(scene);
        Step(2);
    }

    static QDateTime Now() {
        using namespace std::chrono;
        // Built from the engine's time, which includes what PassTime adds;
        // QDateTime::currentDateTime would miss it.
        return QDateTime::fromMSecsSinceEpoch(duration_cast<milliseconds>(Time::UtcNow().time_since_epoch()).count());
    }

    static QDateTime Stored(const char* key) {
        // An absent or unreadable value gives an invalid QDateTime, which the tests check with
        // isValid.
        return QDateTime::fromString(QString::fromStdString(PlayerPrefs().GetString(key)), Qt::ISODate);
    }

    Browser _browser;
    SceneObject* _screen = nullptr;
};

TEST_F(Review, TheFirstStartLetsTheFirstPromptWaitOnlyForItsMinuteAndAShownCardStartsTheHour) {
    const QDateTime before = QDateTime::currentDateTime();
    Launch();
    EXPECT_EQ(Manager::LaunchCount(), 1);
    EXPECT_EQ(Manager::SeparateDaysPlayed(), 1);
    EXPECT_EQ(TakeLog("[TARVO] [APP REVIEWS] Initialization complete"), 1);
    EXPECT_NEAR(before.secsTo(Manager::FirstLaunchDateTime()), 0, 2);
    // On a first start the last prompt is dated one hour before the launch, so the hour between
    // prompts is already over and only the minute holds the first prompt back.
    EXPECT_NEAR(Manager::LastPromptDateTime().secsTo(Manager::FirstLaunchDateTime()), 3600, 2);
    // ISO 8601 with a Z or an offset, so a stored date means the same moment after a change of
    // time zone.
    const QRegularExpression iso(R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(Z|[+-]\d\d:\d\d)$)");
    for (const char* key : {Manager::FirstLaunchDateTimePrefString, Manager::LastLaunchDateTimePrefString,
                            Manager::LastPromptDateTimePrefString}) {
        EXPECT_TRUE(iso.match(QString::fromStdString(PlayerPrefs().GetString(key))).hasMatch()) << key;
    }
    // The last launch is stored as midnight of its day, since only the day is compared.
    EXPECT_EQ(Stored(Manager::LastLaunchDateTimePrefString).time(), QTime(0, 0));

    Manager::RequestInAppReview();
    EXPECT_EQ(TakeLog(MinuteLine), 1);
    EXPECT_EQ(TakeLog(HourLine), 0);
    EXPECT_EQ(TakeLog("Review requested, but CanPromptReview is false"), 1);
    Step(3);
    EXPECT_FALSE(IsCardShown());

    PassTime(61);
    Manager::RequestInAppReview();
    Step(3);
    ASSERT_TRUE(IsCardShown());
    // 3600 seconds from the initial date plus the 61 that passed: showing the card does not move
    // the date, closing it does.
    EXPECT_NEAR(Manager::LastPromptDateTime().secsTo(Now()), 3661, 2) << "Not shown yet.";
    CloseCard();
    EXPECT_FALSE(IsCardShown());
    EXPECT_NEAR(Manager::LastPromptDateTime().secsTo(Now()), 0, 2);
    EXPECT_EQ(Stored(Manager::LastPromptDateTimePrefString).toSecsSinceEpoch(),
              Manager::LastPromptDateTime().toSecsSinceEpoch());

    // Half an hour after the card was closed the minute has long passed, so only the hour refuses.
    // The 31 minutes below bring the wait to 61 minutes.
    PassTime(30 * 60);
    Manager::RequestInAppReview();
    EXPECT_EQ(TakeLog(MinuteLine), 0);
    EXPECT_EQ(TakeLog(HourLine), 1);
    PassTime(31 * 60);
    EXPECT_TRUE(Manager::CanPromptReview());
}

TEST_F(Review, ANewCalendarDayIsCountedOnceWhateverTheNumberOfLaunchesThatDay) {
    // Yesterday's date makes this launch the first of a new day: 3 days become 4, and 5 launches
    // become 6.
    PlayerPrefs().SetString(Manager::LastLaunchDateTimePrefString,
                            QDateTime::currentDateTime().addDays(-1).toString(Qt::ISODate).toStdString());
    PlayerPrefs().SetInt(Manager::SeparateDaysPlayedPrefString, 3);
    PlayerPrefs().SetInt(Manager::LaunchCountPrefString, 5);
    Launch();
    EXPECT_EQ(TakeLog("[TARVO] [APP REVIEWS] New day played"), 1);
    EXPECT_EQ(Manager::SeparateDaysPlayed(), 4);
    EXPECT_EQ(Manager::LaunchCount(), 6);

    // The preferences outlive the restart. The second launch falls on the same day, so it raises
    // the launches to 7 and leaves the days at 4.
    RestartEngine();
    Launch();
    EXPECT_EQ(TakeLog("New day played"), 0);
    EXPECT_EQ(Manager::SeparateDaysPlayed(), 4);
    EXPECT_EQ(Manager::LaunchCount(), 7);
    EXPECT_EQ(PlayerPrefs().GetInt(Manager::SeparateDaysPlayedPrefString), 4);
}

TEST_F(Review, ADateWrittenInTheOldLocaleFormIsLoggedAndCountsAsAbsent) {
    for (const char* key : {Manager::FirstLaunchDateTimePrefString, Manager::LastLaunchDateTimePrefString,
                            Manager::LastPromptDateTimePrefString})
        PlayerPrefs().SetString(key, "28/12/2026 22:40:43");
    PlayerPrefs().SetInt(Manager::LaunchCountPrefString, 9);
    Launch();
    // One line for each of the three keys.
    EXPECT_EQ(TakeLog("Ignoring the unreadable date '28/12/2026 22:40:43'"), 3);
    EXPECT_TRUE(Manager::IsInitialized);
    EXPECT_EQ(Manager::LaunchCount(), 10);
    // Without a readable last launch the days begin again at 1, while the launch count, which is
    // no date, goes on from 9 to 10.
    EXPECT_EQ(Manager::SeparateDaysPlayed(), 1);
    EXPECT_TRUE(Stored(Manager::FirstLaunchDateTimePrefString).isValid());
    EXPECT_TRUE(Stored(Manager::LastPromptDateTimePrefString).isValid());

    PassTime(61);
    EXPECT_TRUE(Manager::CanPromptReview()) << "As on a first start.";
}

TEST_F(Review, ARiseOfSevenStarsFromTheFirstReportedTotalAsksForAReview) {
    auto& requester = LaunchWithRequester();
    const auto report = [](int total) { SkimmoSinglePlayerDetails::PlayerStarsChangedEvent.Raise(total); };
    // The first total, 40, only sets the reference. 44 is 4 above it and 47 is 7 above, which asks
    // and makes 47 the new reference; 53 is then 6 above and 54 is 7.
    report(40);
    report(44);
    EXPECT_FALSE(SendsPendingRequest(requester));
    report(47);
    EXPECT_TRUE(SendsPendingRequest(requester));
    report(53);
    EXPECT_FALSE(SendsPendingRequest(requester)) << "47 is the reference now.";
    report(54);
    EXPECT_TRUE(SendsPendingRequest(requester));

    // The reference belongs to the requester and goes with it. The new one starts from 40, so 46
    // is a rise of only 6.
    requester.Object().Destroy();
    Step();
    auto& fresh = Instantiate<SkimmoAppReviewRequester>("Review/AppReviewRequester");
    Step();
    report(40);
    report(46);
    EXPECT_FALSE(SendsPendingRequest(fresh));
}

TEST_F(Review, ASinglePlayerRoundAsksOnlyAbove150Stars) {
    auto& requester = LaunchWithRequester(150);
    EXPECT_EQ(SkimmoClientSessionManager::Singleton()->GetTotalStars(), 150);
    GameTypeManager::RoundOverEvent.Raise();
    EXPECT_FALSE(SendsPendingRequest(requester));

    // Holes 0 to 149 are taken, so index 150 is a new hole and lifts the total above the limit;
    // exactly 150 was not enough.
    Account().SinglePlayerDetails.EditCourseDetails("course1").UpdateFlapModeHoleDetails(150, 10,
                                                                                         SkimmoStarRankType::Gold);
    GameTypeManager::RoundOverEvent.Raise();
    EXPECT_TRUE(SendsPendingRequest(requester));
}

TEST_F(Review, AFriendlyRoundAsksOnTheNextWayFromTheGameToTheMainMenu) {
    auto& requester = LaunchWithRequester();
    // Past the first minute the gate lets the request through, so a card can show here instead of
    // a line in the log.
    PassTime(61);
    Load("SkimmoGameScene");
    SkimmoClientSessionManager::Singleton()->MatchDetails().GameMode = SkimmoGameModeType::FriendlyMatch;
    GameTypeManager::RoundOverEvent.Raise();

    // The menu is now reached from the egg scene, which must leave the request pending and not use
    // it up.
    Load("SkimmoEggOpenScene");
    Load("SkimmoMainMenuScene");
    EXPECT_FALSE(IsCardShown()) << "Not from the game.";
    Load("SkimmoGameScene");
    EXPECT_FALSE(IsCardShown());
    Load("SkimmoMainMenuScene");
    EXPECT_TRUE(IsCardShown());
    CloseCard();

    Load("SkimmoGameScene");
    Load("SkimmoMainMenuScene");
    EXPECT_FALSE(IsCardShown()) << "Sent once.";
    // The hour since the closed card now makes the gate refuse, so a request still pending would
    // leave its line here too.
    EXPECT_FALSE(SendsPendingRequest(requester));
}

TEST_F(Review, TheDebugButtonPassesTheGateAndFallsBackOnTheStorePageUnlessTheStoreIsMissing) {
    LaunchOptions::Current.DebugRate = true;
    LaunchWithRequester();
    Load("SkimmoMainMenuScene");
    Tap("DebugRateButton");
    Step(3);
    ASSERT_TRUE(IsCardShown()) << "In the first minute.";
    EXPECT_TRUE(_browser.Opened.empty());

    PressKey(Qt::Key_Escape);
    Step(2);
    EXPECT_FALSE(IsCardShown()) << "The back key closes it.";

    // The first press opens the card. The second finds it open, fails with ErrorRequestingFlow and
    // opens the store page instead.
    Manager::OnRateButtonPressed();
    Manager::OnRateButtonPressed();
    Step(3);
    EXPECT_TRUE(IsCardShown());
    EXPECT_EQ(TakeLog("[TARVO] [APP REVIEWS] ErrorRequestingFlow"), 1) << "One card at a time.";
    ASSERT_EQ(_browser.Opened.size(), 1u);
    EXPECT_EQ(_browser.Opened[0], Manager::PlayStorePageURL);
    CloseCard();

    // With an ad in front the flow fails at a later stage, when it is launched, and the store page
    // is opened a second time.
    AdNetwork::Instance().Presenter->ShowCard(true);
    Manager::OnRateButtonPressed();
    Step(3);
    EXPECT_EQ(TakeLog("[TARVO] [APP REVIEWS] ErrorLaunchingFlow"), 1) << "An ad covers the game.";
    EXPECT_EQ(_browser.Opened.size(), 2u);
    EXPECT_FALSE(IsCardShown());
    PressKey(Qt::Key_Escape);

    // Without the screen nothing can show a card. This failure counts as a missing store, so the
    // number of opened pages stays at 2.
    _screen->Destroy();
    Step();
    Tap("DebugRateButton");
    Step(3);
    EXPECT_EQ(TakeLog("[TARVO] [APP REVIEWS] PlayStoreNotFound"), 1);
    EXPECT_EQ(_browser.Opened.size(), 2u);
    EXPECT_FALSE(IsCardShown());
    TakeLog("URLHandler: Opening");
}

TEST_F(Review, TheDebugButtonIsShownOnlyInTheMainMenuAndOnlyIfAskedFor) {
    for (const bool isAskedFor : {false, true}) {
        LaunchOptions::Current.DebugRate = isAskedFor;
        Instantiate("Review/AppReviewRequester");
        Load("SkimmoMainMenuScene");
        EXPECT_EQ(Find("DebugRateButton").IsActiveInHierarchy(), isAskedFor);
        Load("SkimmoGameScene");
        EXPECT_FALSE(Find("DebugRateButton").IsActiveInHierarchy());
        // The next round creates its own requester, and Find must not meet the old one or its
        // button.
        Scenes::Find<SkimmoAppReviewRequester>()->Object().Destroy();
        Step();
    }
}

TEST_F(Review, ThePlayerRatesOnTheCardAndOnlyTheLogHearsOfIt) {
    Launch();
    // This line carries the same prefix as the failures that are counted at the end, so it is
    // taken out of the log first.
    TakeLog("Initialization complete");
    Manager::OnRateButtonPressed();
    Step(3);
    ASSERT_TRUE(IsCardShown());
    // The button stays disabled until a star has been chosen.
    EXPECT_FALSE(Find("RatingCard").FindDescendant("Rate")->GetComponentInChildren<CustomButton>()->IsInteractable());
    Tap("Star4");
    Tap("Rate");
    EXPECT_EQ(TakeLog("rated the game 4 of 5"), 1);
    EXPECT_TRUE(IsCardShown()) << "It thanks the player first.";
    StepSeconds(RatingCard::ThanksSeconds + 0.2);
    EXPECT_FALSE(IsCardShown());
    EXPECT_EQ(TakeLog("[TARVO] [APP REVIEWS] "), 0) << "A rating is no failure.";
    EXPECT_TRUE(_browser.Opened.empty());
}

} // namespace
} // namespace pw

#include "ReviewTests.moc"
