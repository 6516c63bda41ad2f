/*
 * Drives the ad manager through the real scene objects and a simulated ad card, and checks when an
 * interstitial appears, when a video pays out and what the network is told about the player. A
 * test first sets the stored free play, then launches, then lets stepped time pass and offers
 * chances for an ad by restarting the hole. Free sessions, free seconds and the pass for a
 * session's first chance all hold ads back, so most tests switch off the ones they are not about.
 * The last two tests need no scene and check the audience data and the parsing of remote values.
 */
#include "Platform/Audio/AudioListener.h"
#include "Platform/Core/Application.h"
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Services/Ads/AdNetwork.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Infrastructure/Utilities/TarvoHelper.h"
#include "Scripts/Services/Ads/SkimmoAdsManager.h"
#include "Scripts/Services/Purchasing/PurchasingManager.h"
#include "Scripts/Services/RemoteConfig/RemoteConfigManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

class Ads : public ScreenTest {
protected:
    // These statics outlive a test. The tutorial callback captures a local variable of its test by
    // reference, so it must be gone before anything calls it again.
    ~Ads() override {
        SkimmoAdsManager::RemoteConfigAdsEnabled = true;
        MatchScreen::IsTutorialActive = nullptr;
    }

    void Launch() {
        GameApp::CreatePersistentObjects();
        TarvoHelper::Initialize();
        Instantiate("App/SessionManager");
        Instantiate("Ads/AdsManager");
        Step(5);
    }

    // The counters are stored before Launch, so that start-up already finds the free play used up.
    void LaunchWithoutFreePlay() {
        PreferencesStore().SetInt(TarvoAds::FREE_SESSIONS_KEY, 0);
        PreferencesStore().SetFloat(TarvoAds::FREE_SECONDS_KEY, 0);
        Launch();
    }

    // Time passes while the app is in the background. The length matters: 10 seconds continue the
    // play session, while 900 begin a new one.
    void LeaveFor(double seconds) {
        Application::SetInBackground(true);
        StepSeconds(seconds);
        Application::SetInBackground(false);
        Step(2);
    }

    /// Restarts the hole, and sits through the interstitial if there is one.
    bool MeetsInterstitial() {
        // The restart is itself a chance for an ad and may use up the session's pass, so the
        // number and order of calls to this method matter in a test.
        GameTypeManager::RestartRoundEvent.Raise();
        Step(3);
        if (!IsCardOpen())
            return false;
        // Sound has to stop while the card is open and return once it is closed.
        EXPECT_TRUE(AudioListener::IsPaused);
        StepSeconds(2.5);
        CloseCard();
        EXPECT_FALSE(AudioListener::IsPaused);
        return true;
    }

    void CloseCard() { Tap(Find("AdCard").FindDescendant("Close")->Require<RectItem>().WorldRect().Center()); }
    static bool IsCardOpen() { return AdNetwork::Instance().IsCardOpen(); }
};

// Two separate allowances are spent here. The launch and the first return are free sessions, the
// second return is not. The 200 seconds away do not count towards the free time: 295 seconds on
// screen are too few, 301 are enough.
TEST_F(Ads, ANewPlayerPlaysFreeUntilBothSessionsAndTheForegroundTimeAreSpent) {
    Launch();
    EXPECT_FALSE(MeetsInterstitial());
    LeaveFor(100);
    EXPECT_TRUE(TarvoAds::IsFreePlaySession);
    LeaveFor(100);
    EXPECT_FALSE(TarvoAds::IsFreePlaySession);

    StepSeconds(295);
    EXPECT_FALSE(MeetsInterstitial());
    StepSeconds(6);
    EXPECT_TRUE(MeetsInterstitial());
    // The interstitial just seen bought 120 seconds of free play, which is why the next chance is
    // refused.
    EXPECT_NEAR(TarvoAds::RefreshFreePlayTime(), 120, 1);
    EXPECT_FALSE(MeetsInterstitial());
}

TEST_F(Ads, AFreeSessionOutlastsTheFreeTime) {
    PreferencesStore().SetFloat(TarvoAds::FREE_SECONDS_KEY, 0);
    Launch();
    // Asked twice, because the first chance would be passed over even without a free session; the
    // second refusal is the one that proves the point.
    EXPECT_FALSE(MeetsInterstitial());
    EXPECT_FALSE(MeetsInterstitial());
}

TEST_F(Ads, TheFirstChanceOfEachPlaySessionIsPassedOver) {
    // With no free time granted for an interstitial, one can follow another directly and the pass
    // is the only thing left to hold one back.
    TarvoAds::FreePlaySecondsPerInterstitial = 0;
    LaunchWithoutFreePlay();
    EXPECT_FALSE(MeetsInterstitial());
    EXPECT_TRUE(MeetsInterstitial());
    LeaveFor(10);
    EXPECT_TRUE(MeetsInterstitial());
    LeaveFor(900);
    EXPECT_FALSE(MeetsInterstitial());
    EXPECT_TRUE(MeetsInterstitial());

    // A purchase grants free time too, here 600 seconds.
    PurchasingManager::ItemPurchaseCompletedEvent.Raise({});
    EXPECT_NEAR(TarvoAds::RefreshFreePlayTime(), 600, 1);
}

TEST_F(Ads, NoInterstitialInterruptsATutorialNorSpendsTheFirstHolesPass) {
    TarvoAds::FreePlaySecondsPerInterstitial = 0;
    LaunchWithoutFreePlay();
    bool isInTutorial = true;
    MatchScreen::IsTutorialActive = [&] { return isInTutorial; };
    // Two refusals during the tutorial, then one more after it: had the tutorial used up the pass,
    // the third call would already have met an ad.
    EXPECT_FALSE(MeetsInterstitial());
    EXPECT_FALSE(MeetsInterstitial());
    isInTutorial = false;
    EXPECT_FALSE(MeetsInterstitial());
    EXPECT_TRUE(MeetsInterstitial());
}

TEST_F(Ads, AVideoRewardsOnlyWhenWatchedToItsEnd) {
    LaunchWithoutFreePlay();
    const Task<bool> closedEarly = SkimmoAdsManager::RewardedBuxButtonPressed();
    StepSeconds(2);
    // Time away does not count as watching. With it the video would have run 12 seconds, more than
    // the 5.5 that earn the reward below, yet closing it now gives false.
    LeaveFor(10);
    PressKey(Qt::Key_Escape);
    EXPECT_FALSE(Await(closedEarly));
    // Free time is granted for a video that was closed early as well; the launch had left none.
    EXPECT_NEAR(TarvoAds::RefreshFreePlayTime(), 300, 1);

    Step(2);
    const Task<bool> watched = SkimmoAdsManager::ShowReRollEggRewarded();
    EXPECT_FALSE(Await(SkimmoAdsManager::RewardedBuxButtonPressed())) << "One at a time.";
    StepSeconds(5.5);
    CloseCard();
    EXPECT_TRUE(Await(watched));
    EXPECT_FALSE(AudioListener::IsPaused);
}

TEST_F(Ads, PremiumSeesNoneAndIsRewardedAtOnceUnlessAdsAreSwitchedOff) {
    LaunchWithoutFreePlay();
    SkimmoClientSessionManager::Singleton()->AccountDetails().HasPurchasedPremium = true;
    EXPECT_FALSE(MeetsInterstitial());
    EXPECT_FALSE(MeetsInterstitial());
    // Result() is read without a step in between, so the reward must be there when the call
    // returns, with no card opened.
    EXPECT_TRUE(SkimmoAdsManager::RewardedBuxButtonPressed().Result());
    EXPECT_TRUE(SkimmoAdsManager::ShowReRollEggRewarded().Result());
    EXPECT_FALSE(IsCardOpen());

    // The remote switch outranks premium: with ads off there is no reward either.
    SkimmoAdsManager::RemoteConfigAdsEnabled = false;
    EXPECT_FALSE(SkimmoAdsManager::RewardedBuxButtonPressed().Result());
}

TEST_F(Ads, AFailedLoadEndsItsRequestAndTheNextOneLoadsAgain) {
    LaunchWithoutFreePlay();
    SkimmoAdsManager::Singleton()->TarvoAdsImplementation()->SetInterstitialAdUnitId("other");
    // Without a presenter the network cannot load an ad. The old one is kept so that it can be put
    // back for the second attempt.
    const Ref<AdPresenter> presenter = std::exchange(AdNetwork::Instance().Presenter, {});
    const Task<> showing = SkimmoAdsManager::ShowMultiplayerInterstitial(true);
    Step(3);
    // The task has to complete although nothing was shown, or a caller awaiting it would wait
    // forever.
    EXPECT_TRUE(showing.IsCompleted());

    AdNetwork::Instance().Presenter = presenter;
    SkimmoAdsManager::ShowMultiplayerInterstitial(true);
    Step(3);
    EXPECT_TRUE(IsCardOpen());
}

TEST_F(Ads, ASecondInitializeKeepsTheRunningNetwork) {
    Launch();
    TarvoAdsIronSource second("key", false, true, false, {}, false, {}, {}, BannerPosition::TopCenter);
    TarvoAds::Initialize(second);
    EXPECT_TRUE(TarvoAds::IsInitialized("test"));
}

TEST_F(Ads, AnAudienceChangedAfterStartIsAppliedAndWarnedAbout) {
    Launch();
    ASSERT_TRUE(TarvoAds::IsInitialized("test"));
    TarvoAdsIronSource& ads = *SkimmoAdsManager::Singleton()->TarvoAdsImplementation();
    // A reference to the network's own record, so the changes made below show up in it.
    const AdNetwork::Audience& player = AdNetwork::Instance().Player;
    ASSERT_EQ(player.MetaData.at("is_child_directed"), "true");

    ads.SetIsChildDirected(false);
    // One permission changes two things: do_not_sell becomes false and consent becomes true.
    ads.SetTrackingPermission(true);
    EXPECT_EQ(player.MetaData.at("is_child_directed"), "false");
    EXPECT_EQ(player.MetaData.at("do_not_sell"), "false");
    EXPECT_TRUE(player.HasConsent);
    for (const char* operation : {"SetIsChildDirected", "SetTrackingPermission"}) {
        EXPECT_EQ(TakeLog(fmt::format("[TARVO_ADS_IRONSOURCE] {0}() called after IronSource init, but it needs to be "
                                      "set prior to initialization in order to take effect!",
                                      operation)),
                  1)
            << operation;
    }
}

TEST(AdNetworkAudience, EveryNetworkIsToldWhetherThePlayerIsAChildAndMayBeTracked) {
    // Key, then its value for a child, who may not be tracked, and for an adult who may.
    const std::vector<std::array<const char*, 3>> keys = {
        {"do_not_sell", "true", "false"},
        {"is_deviceid_optout", "true", "false"},
        {"Tapjoy_optOutAdvertisingID", "true", "false"},
        {"is_child_directed", "true", "false"},
        {"AdMob_TFCD", "true", "false"},
        {"AdMob_TFUA", "true", "false"},
        {"Google_Family_Self_Certified_SDKS", "true", "false"},
        {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_PG", "MAX_AD_CONTENT_RATING_MA"},
        {"AppLovin_AgeRestrictedUser", "true", "false"},
        {"Chartboost_Coppa", "true", "false"},
        {"InMobi_AgeRestricted", "true", "false"},
        {"Meta_Mixed_Audience", "true", "false"},
        {"Mintegral_COPPA", "true", "false"},
        {"Pangle_COPPA", "1", "0"},
        {"tapjoy_coppa", "true", "false"},
        {"Vungle_coppa", "true", "false"},
        {"Yahoo_COPPA", "true", "false"},
        {"is_test_suite", "enable", "enable"},
    };
    for (const bool isChild : {true, false}) {
        // The record belongs to a shared instance, so it is emptied to keep one pass, or an
        // earlier test, from supplying keys to the next.
        AdNetwork::Instance().Player = {};
        // Constructing the object is enough to fill in the audience; no Initialize follows.
        // Tracking is allowed exactly when the player is not a child.
        const TarvoAdsIronSource ads("key", !isChild, isChild, false, {}, false, {}, {}, BannerPosition::BottomCenter);
        AdNetwork::Entries expected;
        for (const auto& [key, child, adult] : keys)
            expected[key] = isChild ? child : adult;
        const AdNetwork::Audience& player = AdNetwork::Instance().Player;
        // The whole map is compared, so an additional key fails as surely as a missing one.
        EXPECT_EQ(player.MetaData, expected) << "child: " << isChild;
        EXPECT_EQ(player.Segment, AdNetwork::Entries({{"possibleChild", isChild ? "true" : "false"}}));
        EXPECT_EQ(player.HasConsent, !isChild);
    }
}

// The default decides the type, and text that does not fit as a whole gives the default back.
// "1.5" for an integer stays 7 and is not cut to 1, 99999999999 is too big for an int, and "1,5"
// is not read as 1.
TEST(RemoteConfig, TextsAreReadAsTheDefaultsTypeOrNotAtAll) {
    const struct {
        const char* Text;
        RemoteValue Default, Expected;
    } cases[] = {
        {" fALSE ", true, false}, {"no", true, true}, {"-45", 7, -45},     {"1.5", 7, 7},
        {"99999999999", 7, 7},    {"", 7, 7},         {"1.5", 2.0f, 1.5f}, {"1,5", 2.0f, 2.0f},
    };
    for (const auto& [text, fallback, expected] : cases)
        EXPECT_EQ(RemoteConfigManager::ParseValue("Key", fallback, text), expected) << text;
}

} // namespace
} // namespace pw
