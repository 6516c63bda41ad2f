/*
 * Decides whether an ad may be shown, requests it from `TarvoAds`, pauses the game's sound around
 * it and tells callers whether a reward is due. Single-player interstitials are driven by events
 * subscribed at the start and return at once, while lobby and rewarded ads are coroutines that
 * wait, frame by frame, for the request's callbacks. Premium and the remote switch hold back ads
 * in both. Purchases take a separate, static path that adds free-play time without needing a
 * manager.
 */
#include "Scripts/Services/Ads/SkimmoAdsManager.h"

#include "Platform/Audio/AudioListener.h"
#include "Platform/Core/KeyValueStore.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Gameplay/Simulation/Match/SinglePlayerManager.h"
#include "Scripts/Infrastructure/SkimmoGlobals.h"
#include "Scripts/Services/Ads/SimplePlaySessionDetector.h"
#include "Scripts/Services/Analytics/SkimmoAdsEventListener.h"
#include "Scripts/Services/Purchasing/PurchasingManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Settings/SettingsMenu.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"

namespace pw {

PW_QML_TYPE(SkimmoAdsManager)

namespace {

// Looked up anew at each use and possibly empty, so callers test it before reading through it.
Ref<SkimmoClientSessionManager> Session() {
    return SessionManager::TryGetSingleton<SkimmoClientSessionManager>();
}

} // namespace

void SkimmoAdsManager::OnStarted() {
    const bool allowTracking = PreferencesStore().GetBool(SkimmoGlobals::OverTrackingAgeKey);
    // One stored flag sets both options, which are opposites: either tracking is allowed or the
    // ads are marked as child-directed.
    _tarvoAdsImplementation = std::make_unique<TarvoAdsIronSource>(
        _key, allowTracking, /*childDirected*/ !allowTracking, /*preloadInterstitial*/ true, _interstitialId,
        /*preloadBanner*/ false, /*bannerAdUnitId*/ "", std::nullopt, BannerPosition::BottomCenter);
    TarvoAds::Initialize(*_tarvoAdsImplementation);
    // Must follow the creation of the implementation, which the listener fetches from this
    // manager; finding none, it would subscribe to nothing.
    if (SkimmoAdsEventListener* analytics = GetComponent<SkimmoAdsEventListener>())
        analytics->Initialize();
    SubscribeEvents();
    // Comes after the subscriptions, because this first check can already raise the new-session
    // event.
    Require<SimplePlaySessionDetector>().Initialize();
}

void SkimmoAdsManager::OnDestroyed() {
    _tarvoAdsImplementation.reset();
    // The pause flag is global and outlives the manager, so a mute left by an ad still on screen
    // would otherwise remain.
    UnmuteAudio();
}

Task<> SkimmoAdsManager::SubscribeEvents() {
    Require<SimplePlaySessionDetector>().NewPlaySessionDetectedEvent.Subscribe(
        this, &SkimmoAdsManager::OnNewPlaySessionDetected);
    GameTypeManager::RestartRoundEvent.Subscribe(this, &SkimmoAdsManager::ShowSinglePlayerInterstitial);
    SinglePlayerManager::GoToNextHoleEvent.Subscribe(this, &SkimmoAdsManager::ShowSinglePlayerInterstitial);
    SettingsMenu::AdTestSuiteRequested.Subscribe(this, &TarvoAds::ShowTestSuite);

    // The session may not exist yet, so this looks for it every tenth of a second. Only the last
    // subscription needs it; the ones above are made without waiting.
    while (!Session())
        co_await DelayRealtime(0.1);
    Session()->ConnectReadyEvent.Subscribe(this, &SkimmoAdsManager::OnSinglePlayerMatchReady);
}

void SkimmoAdsManager::ListenForPurchases() {
    // The subscription belongs to this static object, not to a manager, so it holds before one is
    // made. On a repeated call `emplace` destroys the old object first, which keeps a purchase
    // from being credited twice.
    static std::optional<Mortal> listener;
    listener.emplace();
    PurchasingManager::ItemPurchaseCompletedEvent.Subscribe(&*listener, &SkimmoAdsManager::OnItemPurchaseCompleted);
}

bool SkimmoAdsManager::DoesPlayerHavePremium() {
    // False while there is no session, so a premium player does not count as one that early.
    return Session() && Session()->AccountDetails().HasPurchasedPremium;
}

bool SkimmoAdsManager::CanShowAd() {
    return RemoteConfigAdsEnabled && TarvoAds::IsInitialized("CanShowAd") && !DoesPlayerHavePremium();
}

void SkimmoAdsManager::OnNewPlaySessionDetected() {
    Log("New play session detected. Resetting single player first hole ad watch flag.");
    _hasPlayedSinglePlayerHoleThisSession = false;
}

void SkimmoAdsManager::OnSinglePlayerMatchReady(bool connected) {
    if (connected)
        ShowSinglePlayerInterstitial();
}

void SkimmoAdsManager::ShowSinglePlayerInterstitial() {
    // The session is tested first, as the next test reads through it.
    if (!Session() || Session()->MatchDetails().GameMode != SkimmoGameModeType::SinglePlayer || !CanShowAd())
        return;
    // The callback may be unset, so it is tested before it is called.
    if (MatchScreen::IsTutorialActive && MatchScreen::IsTutorialActive())
        return;
    // Returns the old value and sets the flag in one step: the first chance finds false and shows
    // nothing, the next finds true and goes on. It stands after the other tests so that a chance
    // they refuse, such as a tutorial hole, does not use up the free one.
    if (!std::exchange(_hasPlayedSinglePlayerHoleThisSession, true))
        return;
    ShowAdRequest request = GenerateAdRequest(SINGLE_PLAYER_INTERSTITIAL);
    // Sound stops only once the ad has opened, since free play can skip the request. Any of the
    // three outcomes restores it, and a second one does no harm.
    request.OpenedCallback = MuteAudio;
    request.SuccessCallback = request.FailureCallback = request.ClosedCallback = UnmuteAudio;
    TarvoAds::ShowInterstitialAd(std::move(request));
}

Task<> SkimmoAdsManager::ShowMultiplayerInterstitial(bool isHost) {
    if (!CanShowAd())
        co_return;
    Log(fmt::format("Showing lobby interstitial - IsHost: {0}", isHost));
    // Shared with the callbacks, so the flag still exists if one of them runs after this coroutine
    // has gone.
    const auto isViewing = std::make_shared<bool>(true);
    ShowAdRequest request =
        GenerateAdRequest(isHost ? MULTI_PLAYER_INTERSTITIAL_HOST_LOBBY : MULTI_PLAYER_INTERSTITIAL_CLIENT_LOBBY);
    // Whichever comes first ends the wait below, so the request must bring at least one of them.
    request.SuccessCallback = request.FailureCallback = request.ClosedCallback = [isViewing] { *isViewing = false; };

    TarvoAds::ShowInterstitialAd(std::move(request));
    MuteAudio();
    // If a callback has already run during the request, the loop is skipped and the sound comes
    // straight back.
    while (*isViewing)
        co_await NextFrame();
    UnmuteAudio();
}

// Tests neither premium nor the remote switch; the shop and re-roll methods below do so before
// calling it.
Task<bool> SkimmoAdsManager::ShowRewardedVideo(std::string placement) {
    // The reward and the end of the ad are reported apart. A failed ad, or one closed without a
    // reward, sets only `IsOver`, so the result stays false.
    struct Viewing {
        bool IsGranted = false;
        bool IsOver = false;
    };
    const auto viewing = std::make_shared<Viewing>();
    ShowAdRequest request = GenerateAdRequest(std::move(placement));
    // The card stays up after its reward, and would hide whatever the caller shows next.
    request.SuccessCallback = [viewing] { viewing->IsGranted = true; };
    request.FailureCallback = request.ClosedCallback = [viewing] { viewing->IsOver = true; };

    MuteAudio();
    TarvoAds::ShowRewardedAd(std::move(request));
    while (!viewing->IsOver)
        co_await NextFrame();
    UnmuteAudio();
    co_return viewing->IsGranted;
}

Task<bool> SkimmoAdsManager::RewardedBuxButtonPressed() {
    // Tested before premium, so while ads are switched off even a premium player gets false.
    if (!RemoteConfigAdsEnabled) {
        Log("Ads disabled, no rewarded video purchase!");
        co_return false;
    }
    if (DoesPlayerHavePremium()) {
        Log("Player has premium so grant rewarded video purchase!");
        co_return true;
    }
    const Task<bool> video = ShowRewardedVideo(SHOP_BUX_TIMED_REWARDED_VIDEO);
    co_return co_await video;
}

Task<bool> SkimmoAdsManager::ShowReRollEggRewarded() {
    // The same order of tests as for the shop's video, with another placement.
    if (!RemoteConfigAdsEnabled) {
        Log("Ads disabled, no free egg re-roll!");
        co_return false;
    }
    if (DoesPlayerHavePremium()) {
        Log("Player has premium so grant free egg re-roll!");
        co_return true;
    }
    Log("WATCH AD TO RE-ROLL THIS BIRD!");
    const Task<bool> video = ShowRewardedVideo(REROLL_BIRDIE_REWARDED_VIDEO);
    co_return co_await video;
}

void SkimmoAdsManager::OnItemPurchaseCompleted() {
    // Premium already rules out interstitials in `CanShowAd`, so it needs no free-play time. A
    // purchase completed before there is a session passes this test and is credited.
    if (DoesPlayerHavePremium())
        return;
    TarvoAds::AddFreePlayTime(FreePlaySecondsPerIAP);
    LogFreePlayTime();
}

ShowAdRequest SkimmoAdsManager::GenerateAdRequest(std::string placementName) {
    ShowAdRequest request;
    request.Placement = std::move(placementName);
    return request;
}

void SkimmoAdsManager::LogFreePlayTime() {
    const int seconds = int(TarvoAds::RefreshFreePlayTime());
    Log(fmt::format("Added free played time. Total time: {0}m {1}s", seconds / 60 % 60, seconds % 60));
}

void SkimmoAdsManager::Log(std::string_view message) {
    // Qualified with `pw::` because the plain name `Log` means this method here.
    if (UseVerboseLogging)
        pw::Log::Info("[SKIMMO_ADS_MANAGER] {0}", message);
}

void SkimmoAdsManager::MuteAudio() {
    // A flag, not a count: one `UnmuteAudio` undoes any number of these.
    AudioListener::IsPaused = true;
}

void SkimmoAdsManager::UnmuteAudio() {
    AudioListener::IsPaused = false;
}

} // namespace pw

#include "moc_SkimmoAdsManager.cpp"
