#include "Platform/Core/KeyValueStore.h"
#include "Platform/Scene/Template.h"
#include "Platform/Services/Ads/AdNetwork.h"
#include "Scripts/App/GameApp.h"
#include "Scripts/Infrastructure/Utilities/TarvoHelper.h"
#include "Scripts/Services/Ads/SkimmoAdsManager.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"
#include "Tarvo-Utilities/Runtime/Analytics/TarvoAnalytics.h"
#include "Tests/ScreenSupport/ScreenTest.h"
#include "Tests/Scripts/Services/Analytics/RecordingAnalytics.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// The game's ad manager, with its analytics listener, for a player whose free play is over.
class AdAnalytics : public ScreenTest {
protected:
    AdAnalytics() {
        PreferencesStore().SetInt(TarvoAds::FREE_SESSIONS_KEY, 0);
        PreferencesStore().SetFloat(TarvoAds::FREE_SECONDS_KEY, 0);
        GameApp::CreatePersistentObjects();
        TarvoHelper::Initialize();
        Instantiate("App/SessionManager");
        Instantiate("Ads/AdsManager");
        TarvoAnalytics::Initialize({&_analytics}, true);
        Step(5);
    }

    /// Times are whole calendar seconds, so a test that counts them starts early in one. The calendar
    /// follows the system's clock until the stepped clock overtakes it; a busy machine can leave the
    /// stepped clock behind during set-up, and a span that began on the system's clock and ended on the
    /// stepped one would count short. So first the stepped clock is put well ahead, where it stays while
    /// the test steps faster than real time.
    void WaitForTheStartOfASecond() {
        ASSERT_TRUE(StepUntil(
            [] { return Time::UtcNow() - std::chrono::system_clock::now() > std::chrono::milliseconds(500); }, 30));
        const auto fraction = [] {
            const auto sinceEpoch = Time::UtcNow().time_since_epoch();
            return std::chrono::duration<double>(sinceEpoch - std::chrono::floor<std::chrono::seconds>(sinceEpoch));
        };
        ASSERT_TRUE(StepUntil([&] { return fraction().count() < 0.1; }, 2));
    }

    void Tap(std::string_view part) {
        ScreenTest::Tap(Find("AdCard").FindDescendant(part)->Require<RectItem>().WorldRect().Center());
    }
    static bool IsCardOpen() { return AdNetwork::Instance().IsCardOpen(); }
    static TarvoAdsIronSource& Network() { return *SkimmoAdsManager::Singleton()->TarvoAdsImplementation(); }

    RecordingAnalytics _analytics;
};

TEST_F(AdAnalytics, AnInterstitialReportsItsOpeningAndTheWholeSecondsUntilItWasClosed) {
    WaitForTheStartOfASecond();
    SkimmoAdsManager::ShowMultiplayerInterstitial(true);
    Step(3);
    ASSERT_TRUE(IsCardOpen());
    StepSeconds(7 - 4 * Frame);
    Tap("Close");

    const std::string placement = SkimmoAdsManager::MULTI_PLAYER_INTERSTITIAL_HOST_LOBBY;
    const std::string unit = Network().InterstitialAdUnitId();
    const auto opened = _analytics.EventsNamed("InterstitialAdOpened");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].at("placementName"), placement);
    EXPECT_EQ(opened[0].at("adUnit"), unit);
    const auto tracked = _analytics.EventsNamed("TrackAdEvent");
    ASSERT_EQ(tracked.size(), 1u);
    EXPECT_EQ(tracked[0].at("revenue"), opened[0].at("revenue"));
    EXPECT_THAT(tracked[0], testing::Contains(Pair("type", "Interstitial")));
    EXPECT_THAT(
        _analytics.EventsNamed("InterstitialAdClosed"),
        ElementsAre(ElementsAre(Pair("placementName", placement), Pair("adUnit", unit), Pair("timeToClose", "7"))));
}

TEST_F(AdAnalytics, AVideoShownInTheFutureReportsMinusOneSecond) {
    const Task<bool> watching = SkimmoAdsManager::ShowRewardedVideo(SkimmoAdsManager::SHOP_BUX_TIMED_REWARDED_VIDEO);
    Step(3);
    ASSERT_TRUE(IsCardOpen());
    // The device's clock was put back by a minute while the video played.
    Network().CurrentRequest.TimestampShown = TarvoAds::CurrentTime() + 60;
    Tap("Picture");
    StepSeconds(6);
    Tap("Close");
    EXPECT_TRUE(Await(watching));

    const char* placement = SkimmoAdsManager::SHOP_BUX_TIMED_REWARDED_VIDEO;
    const auto clicked = _analytics.EventsNamed("RewardAdClicked");
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].at("placementName"), placement);
    EXPECT_EQ(clicked[0].at("timeToClick"), "-1");
    const auto closed = _analytics.EventsNamed("RewardAdClosed");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].at("timeToClose"), "-1");
    EXPECT_EQ(_analytics.EventsNamed("RewardAdOpened").size(), 1u);
}

} // namespace
} // namespace pw
