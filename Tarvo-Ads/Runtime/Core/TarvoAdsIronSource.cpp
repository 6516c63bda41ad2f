/*
 * Serves ads through the shared AdNetwork, turning its events into the base class's callbacks and
 * into events of its own. The constructor enters consent and child settings before the network
 * starts; the rewarded video is hooked up once it has started, while interstitial and banner exist
 * only if a unit id was given. Rewarded and interstitial ads share one current request, so a new
 * one must first end whatever still waits. An interstitial or banner that is not loaded when asked
 * for is loaded, and a waiting flag has it shown once it arrives.
 */
#include "Tarvo-Ads/Runtime/Core/TarvoAdsIronSource.h"

#include "Platform/Services/Ads/AdNetwork.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"

namespace pw {

namespace {

constexpr std::string_view Tag = "[TARVO_ADS_IRONSOURCE]";

AdNetwork& Network() {
    return AdNetwork::Instance();
}

const char* Text(bool flag) {
    return flag ? "true" : "false";
}

// Only warns; the caller still writes the value.
void WarnTooLate(std::string_view operation) {
    Log::Warning("{0} {1}() called after IronSource init, but it needs to be set prior to initialization in order to "
                 "take effect!",
                 Tag, operation);
}

} // namespace

TarvoAdsIronSource::TarvoAdsIronSource(std::string appKey, bool allowTracking, bool childDirected,
                                       bool preloadInterstitial, std::optional<std::string> interstitialAdUnitId,
                                       bool preloadBanner, std::optional<std::string> bannerAdUnitId,
                                       std::optional<BannerSize> bannerSize, BannerPosition bannerPosition)
    : _appKey(std::move(appKey)), _bannerSize(bannerSize.value_or(BannerSize())), _bannerPosition(bannerPosition) {
    ShouldPreloadInterstitial = preloadInterstitial;
    ShouldPreloadBanner = preloadBanner;
    // Tracking comes first, so that a child-directed app ends up without consent even if tracking
    // is allowed.
    SetTrackingPermission(allowTracking);
    SetIsChildDirected(childDirected);
    if (interstitialAdUnitId)
        SetInterstitialAdUnitId(*interstitialAdUnitId);
    // Reads the banner size and position, which the initialiser list has already set.
    if (bannerAdUnitId)
        SetBannerAdUnitId(*bannerAdUnitId);
    Network().Player.MetaData["is_test_suite"] = "enable";
}

void TarvoAdsIronSource::SetTrackingPermission(bool allowed) {
    if (_initializationComplete)
        WarnTooLate("SetTrackingPermission");
    AdNetwork::Audience& player = Network().Player;
    player.HasConsent = allowed;
    // These keys are opt-outs, so permission granted is written as false.
    for (const char* key : {"do_not_sell", "is_deviceid_optout", "Tapjoy_optOutAdvertisingID"})
        player.MetaData[key] = Text(!allowed);
}

void TarvoAdsIronSource::SetIsChildDirected(bool childDirected) {
    if (_initializationComplete)
        WarnTooLate("SetIsChildDirected");
    // Withdraws consent for children, but false does not give it back.
    if (childDirected)
        SetTrackingPermission(false);
    // Each mediated network reads its own key, and two of them want other values than true and false.
    const char* flag = Text(childDirected);
    AdNetwork::Entries& metaData = Network().Player.MetaData;
    for (const char* key : {"is_child_directed", "AdMob_TFCD", "AdMob_TFUA", "Google_Family_Self_Certified_SDKS"})
        metaData[key] = flag;
    metaData["AdMob_MaxContentRating"] = childDirected ? "MAX_AD_CONTENT_RATING_PG" : "MAX_AD_CONTENT_RATING_MA";
    for (const char* key : {"AppLovin_AgeRestrictedUser", "Chartboost_Coppa", "InMobi_AgeRestricted",
                            "Meta_Mixed_Audience", "Mintegral_COPPA"})
        metaData[key] = flag;
    metaData["Pangle_COPPA"] = childDirected ? "1" : "0";
    for (const char* key : {"tapjoy_coppa", "Vungle_coppa", "Yahoo_COPPA"})
        metaData[key] = flag;
    Network().Player.Segment = {{"possibleChild", flag}};
}

void TarvoAdsIronSource::SetUserId(const std::string& id) {
    Network().Player.UserId = id;
}

void TarvoAdsIronSource::ShowTestSuite() {
    Network().LaunchTestSuite();
}

void TarvoAdsIronSource::Initialize() {
    // Subscribed before Init, so that an answer given during the call is not missed.
    Network().InitSucceeded.Subscribe(this, &TarvoAdsIronSource::OnInitSucceeded);
    Network().InitFailed.Subscribe(this, [](const AdError& error) {
        Log::Error("{0} The ad network failed to initialise - Code {1}: {2}", Tag, error.Code, error.Message);
    });
    Network().Init(_appKey);
}

void TarvoAdsIronSource::OnInitSucceeded() {
    // A repeated success would otherwise hook up the video twice.
    Network().InitSucceeded.Unsubscribe(this);
    Log::Info("{0} Initialization complete.", Tag);
    HookRewardedVideo();
    // From here on the privacy setters warn. OnNewSession is called directly because the first
    // session began before the network was ready.
    _initializationComplete = true;
    OnNewSession();
}

bool TarvoAdsIronSource::RefuseIfBusy(const ShowAdRequest& request) const {
    if (!Network().IsCardOpen())
        return false;
    Log::Warning("{0} Another ad is still open.", Tag);
    // The refused request is called back directly. CurrentRequest still belongs to the open ad,
    // whose events are yet to come.
    ShowAdRequest::Invoke(request.FailureCallback);
    return true;
}

// Where a request has to be called back, that comes before the event is raised. The handlers read
// the current request only as they fire, so one subscription serves one video after another.
void TarvoAdsIronSource::HookRewardedVideo() {
    FullScreenAd& video = Network().RewardedVideo;
    video.Loaded.Subscribe(this, [this](const AdInfo& info) {
        Log::Info("{0} Rewarded video ad now available!", Tag);
        RewardedAvailableEvent.Raise(CurrentRequest, info);
    });
    Network().RewardedVideoUnavailable.Subscribe(this, [this] {
        Log::Info("{0} Rewarded video ad not available!", Tag);
        RewardedUnavailableEvent.Raise(CurrentRequest);
    });
    video.Displayed.Subscribe(this, [this](const AdInfo& info) {
        OnAdOpened();
        RewardedOpenedEvent.Raise(CurrentRequest, info);
    });
    video.Closed.Subscribe(this, [this](const AdInfo& info) {
        OnAdClosed(true);
        RewardedClosedEvent.Raise(CurrentRequest, info);
    });
    // Success depends on the grant and not on the closing, which only calls the closed callback
    // and adds free-play time.
    video.Rewarded.Subscribe(this, [this](const std::string& placement, const AdInfo& info) {
        OnShowAdSuccess();
        RewardedGrantedEvent.Raise(CurrentRequest, placement, info);
    });
    // The handler gets no ad details, so they are taken from the video itself.
    video.DisplayFailed.Subscribe(this, [this, &video](const AdError& error) {
        OnShowAdFailure();
        RewardedShowFailedEvent.Raise(CurrentRequest, error, video.Info());
    });
    video.Clicked.Subscribe(this, [this, &video](const AdInfo& info) {
        RewardedClickedEvent.Raise(CurrentRequest, video.Placement(), info);
    });
}

void TarvoAdsIronSource::LoadRewarded() {
    Network().RewardedVideo.LoadAd();
}

bool TarvoAdsIronSource::IsRewardedAdReady() const {
    return Network().RewardedVideo.IsAdReady();
}

void TarvoAdsIronSource::ShowRewardedAd(ShowAdRequest request) {
    if (RefuseIfBusy(request))
        return;
    // An interstitial still waiting is failed while its request is current. Clearing the flag
    // keeps it from opening over the video once loaded.
    if (std::exchange(_waitingForInterstitial, false))
        OnShowAdFailure();
    TarvoAdsImplementation::ShowRewardedAd(std::move(request));
    // Fails this request and loads a video for a later one.
    if (!IsRewardedAdReady()) {
        Log::Error("{0} Unable to show rewarded ad as no rewarded ad is available.", Tag);
        OnShowAdFailure();
        LoadRewarded();
        return;
    }
    CurrentRequest.TimestampShown = TarvoAds::CurrentTime();
    // The placement comes from the stored request, where an empty one has become DEFAULT.
    Network().RewardedVideo.ShowAd(CurrentRequest.Placement);
}

void TarvoAdsIronSource::SetInterstitialAdUnitId(std::string adUnit) {
    // Replaces any earlier unit, so the handlers are subscribed anew.
    _interstitialAd = std::make_unique<FullScreenAd>(std::move(adUnit), false);
    FullScreenAd& ad = *_interstitialAd;
    ad.Loaded.Subscribe(this, &TarvoAdsIronSource::OnInterstitialLoaded);
    ad.LoadFailed.Subscribe(this, &TarvoAdsIronSource::OnInterstitialLoadFailed);
    ad.Displayed.Subscribe(this, [this](const AdInfo& info) {
        OnAdOpened();
        InterstitialOpenedEvent.Raise(CurrentRequest, info);
    });
    ad.DisplayFailed.Subscribe(this, [this](const AdError& error) {
        Log::Warning("{0} Interstitial ad show error: {1}: {2}", Tag, error.Code, error.Message);
        OnShowAdFailure();
        InterstitialShowFailedEvent.Raise(CurrentRequest, error);
    });
    ad.Clicked.Subscribe(this, [this](const AdInfo& info) { InterstitialClickedEvent.Raise(CurrentRequest, info); });
    // The closed ad adds free-play time first. The next one is then loaded through TarvoAds, which
    // refuses if ads are disabled or one is loaded already.
    ad.Closed.Subscribe(this, [this](const AdInfo& info) {
        OnAdClosed(false);
        TarvoAds::LoadInterstitialAd();
        InterstitialClosedEvent.Raise(CurrentRequest, info);
    });
}

// Also logs, so asking whether an ad is ready reports a missing unit as an error.
bool TarvoAdsIronSource::HasInterstitialUnit(std::string_view action) const {
    if (!_interstitialAd)
        Log::Error("{0} InterstitialAdUnitID has not been set! Cannot {1} interstitial ad.", Tag, action);
    return _interstitialAd != nullptr;
}

void TarvoAdsIronSource::LoadInterstitial() {
    if (!HasInterstitialUnit("load"))
        return;
    // Taken before the call, so that the whole load is measured.
    _interstitialLoadTimestamp = Time::Realtime();
    _interstitialAd->LoadAd();
}

bool TarvoAdsIronSource::IsInterstitialAdReady() const {
    return HasInterstitialUnit("load") && _interstitialAd->IsAdReady();
}

// Shows a loaded ad at once; otherwise the request stays current and is shown from
// OnInterstitialLoaded.
void TarvoAdsIronSource::ShowInterstitialAd(ShowAdRequest request) {
    if (!HasInterstitialUnit("show")) {
        ShowAdRequest::Invoke(request.FailureCallback);
        return;
    }
    if (RefuseIfBusy(request))
        return;
    // The wait goes on, for the new request.
    if (_waitingForInterstitial)
        OnShowAdFailure();
    TarvoAdsImplementation::ShowInterstitialAd(std::move(request));
    // The load was already asked for and will serve the request just stored.
    if (_waitingForInterstitial)
        return;
    if (_interstitialAd->IsAdReady()) {
        CurrentRequest.TimestampShown = TarvoAds::CurrentTime();
        _interstitialAd->ShowAd(CurrentRequest.Placement);
    } else {
        TarvoAds::LoadInterstitialAd();
        _waitingForInterstitial = true;
    }
}

void TarvoAdsIronSource::OnInterstitialLoaded(const AdInfo& info) {
    Log::Info("{0} Interstitial ad ready!", Tag);
    // The flag has to be off before the ad is shown below, or ShowInterstitialAd would fail the
    // request and go on waiting.
    const bool wasWaiting = std::exchange(_waitingForInterstitial, false);
    // Without a start time, as when the load was not started by LoadInterstitial, no limit
    // applies.
    if (const auto requestedAt = std::exchange(_interstitialLoadTimestamp, std::nullopt)) {
        const double elapsed = Time::Realtime() - *requestedAt;
        Log::Info("{0} Interstitial took [{1:.2f}s/{2}s] to load", Tag, elapsed, MaxInterstitialLoadTime);
        // An ad that took the full limit or longer is not shown to whoever waits, and no loaded
        // event is raised.
        if (elapsed >= MaxInterstitialLoadTime) {
            if (wasWaiting)
                OnShowAdFailure();
            return;
        }
    }
    InterstitialLoadedEvent.Raise(CurrentRequest, info);
    if (wasWaiting)
        ShowInterstitialAd(CurrentRequest);
}

void TarvoAdsIronSource::OnInterstitialLoadFailed(const AdError& error) {
    Log::Info("{0} Interstitial ad load error: {1}: {2}", Tag, error.Code, error.Message);
    // Keeps a later load from being timed from this one.
    _interstitialLoadTimestamp.reset();
    if (std::exchange(_waitingForInterstitial, false))
        OnShowAdFailure();
    InterstitialLoadFailedEvent.Raise(CurrentRequest, error);
}

void TarvoAdsIronSource::SetBannerAdUnitId(std::string adUnit) {
    _bannerAd = std::make_unique<BannerAd>(std::move(adUnit), _bannerSize, _bannerPosition);
    BannerAd& ad = *_bannerAd;
    // A banner asked for before it was loaded is shown now, this time by the ready branch of
    // DisplayBannerAd.
    ad.Loaded.Subscribe(this, [this](const AdInfo& info) {
        Log::Info("{0} Banner ad successfully loaded", Tag);
        BannerLoadedEvent.Raise(CurrentRequest, info);
        if (_waitingForBanner)
            DisplayBannerAd();
    });
    ad.LoadFailed.Subscribe(this, [this](const AdError& error) {
        Log::Warning("{0} Banner load failed - Code {1}: {2}", Tag, error.Code, error.Message);
        // Ends the wait, so the next DisplayBannerAd can start a new load.
        _waitingForBanner = false;
        BannerLoadFailedEvent.Raise(CurrentRequest, error);
    });
    ad.Displayed.Subscribe(this, [this](const AdInfo& info) {
        _waitingForBanner = false;
        // DestroyBanner pauses the refresh, so it is resumed at each display.
        _bannerAd->ResumeAutoRefresh();
        BannerDisplayedEvent.Raise(CurrentRequest, info);
    });
    ad.DisplayFailed.Subscribe(this, [this](const AdError& error) {
        Log::Warning("{0} Banner display failed - Code {1}: {2}", Tag, error.Code, error.Message);
        _waitingForBanner = false;
        OnShowAdFailure();
        BannerDisplayFailedEvent.Raise(CurrentRequest, error);
    });
    ad.Clicked.Subscribe(this, [this](const AdInfo& info) { BannerClickedEvent.Raise(CurrentRequest, info); });
    ad.Collapsed.Subscribe(this, [this](const AdInfo& info) {
        Log::Info("{0} Banner ad collapsed", Tag);
        BannerCollapsedEvent.Raise(CurrentRequest, info);
    });
    ad.Expanded.Subscribe(this, [this](const AdInfo& info) {
        Log::Info("{0} Banner ad expanded", Tag);
        BannerExpandedEvent.Raise(CurrentRequest, info);
    });
}

bool TarvoAdsIronSource::HasBannerUnit(std::string_view action) const {
    if (!_bannerAd)
        Log::Error("{0} BannerAdUnitID has not been set! Cannot {1} banner ad.", Tag, action);
    return _bannerAd != nullptr;
}

void TarvoAdsIronSource::LoadBanner() {
    if (HasBannerUnit("load"))
        _bannerAd->LoadAd();
}

bool TarvoAdsIronSource::IsBannerAdReady() const {
    return HasBannerUnit("load") && _bannerAd->IsAdReady();
}

void TarvoAdsIronSource::DisplayBannerAd() {
    if (!HasBannerUnit("show"))
        return;
    // While a load is awaited, further calls start no second one: exchange returns true and the
    // load is skipped.
    if (_bannerAd->IsAdReady())
        _bannerAd->ShowAd();
    else if (!std::exchange(_waitingForBanner, true))
        LoadBanner();
}

void TarvoAdsIronSource::DestroyBanner() {
    // Cancelled first, so a banner still loading does not appear afterwards. The ad object stays
    // and can be shown again.
    _waitingForBanner = false;
    if (!_bannerAd)
        return;
    _bannerAd->HideAd();
    _bannerAd->PauseAutoRefresh();
}

} // namespace pw
