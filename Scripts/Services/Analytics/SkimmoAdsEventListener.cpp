/*
 * Passes ad events on to analytics. `Initialize` finds the ad implementation through
 * `SkimmoAdsManager` and subscribes one handler to each event; a handler then writes a log line
 * and submits the matching record with the ad's kind and placement. The manager must have created
 * its implementation first, or nothing is subscribed. Rewarded ads and interstitials follow the
 * same pattern, but differ in what their events carry and in how an empty error message is
 * treated.
 */
#include "Scripts/Services/Analytics/SkimmoAdsEventListener.h"

#include "Scripts/Services/Ads/SkimmoAdsManager.h"
#include "Scripts/Services/Analytics/SkimmoAnalyticsManager.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"

namespace pw {

PW_QML_TYPE(SkimmoAdsEventListener)

namespace {

using Manager = SkimmoAnalyticsManager;
using enum AnalyticsAdPlacementType;

/// An error without a message is reported as "Error".
std::string MessageOf(const AdError& error) {
    // Used for interstitials only; a failed rewarded ad sends its message as it is, even when
    // empty.
    return error.Message.empty() ? "Error" : error.Message;
}

} // namespace

int SkimmoAdsEventListener::SecondsSinceShown(const ShowAdRequest& request) {
    // Through single precision, which is exact for any difference below 2^24 seconds.
    const auto seconds = static_cast<int>(static_cast<float>(TarvoAds::CurrentTime() - request.TimestampShown));
    // A clock set back since the ad was shown gives a negative difference, and all of those become
    // -1: shown at 1000 and now 990 gives -10, then -1. From 0 up, the value passes unchanged.
    return std::max(seconds, -1);
}

TarvoAdsIronSource* SkimmoAdsEventListener::TryGetAdImplementation() {
    const Ref<SkimmoAdsManager> manager = SkimmoAdsManager::TryGetSingleton();
    // A missing manager is only a warning. A manager without an implementation is an error, as it
    // means the call came before the manager had started or after it was torn down.
    if (!manager) {
        Log::Warning("Could not find SkimmoAdsManager instance.");
        return nullptr;
    }
    TarvoAdsIronSource* implementation = manager->TarvoAdsImplementation();
    if (!implementation)
        Log::Error("Tarvo Ads implementation shouldn't be null.");
    return implementation;
}

void SkimmoAdsEventListener::Initialize() {
    TarvoAdsIronSource* ads = TryGetAdImplementation();
    // Nothing here tries again later, so no ad event is reported until `Initialize` is called once
    // more.
    if (!ads)
        return;
    using Self = SkimmoAdsEventListener;
    // The two kinds are not symmetrical: a rewarded ad that cannot be had arrives as unavailable,
    // with no error, while an interstitial arrives as a failed load that carries one.
    ads->RewardedUnavailableEvent.Subscribe(this, &Self::OnRewardedUnavailable);
    ads->RewardedShowFailedEvent.Subscribe(this, &Self::OnRewardedShowFailed);
    ads->RewardedClickedEvent.Subscribe(this, &Self::OnRewardedClicked);
    ads->RewardedOpenedEvent.Subscribe(this, &Self::OnRewardedOpened);
    ads->RewardedClosedEvent.Subscribe(this, &Self::OnRewardedClosed);
    ads->InterstitialLoadFailedEvent.Subscribe(this, &Self::OnInterstitialLoadFailed);
    ads->InterstitialShowFailedEvent.Subscribe(this, &Self::OnInterstitialShowFailed);
    ads->InterstitialClickedEvent.Subscribe(this, &Self::OnInterstitialClicked);
    ads->InterstitialOpenedEvent.Subscribe(this, &Self::OnInterstitialOpened);
    ads->InterstitialClosedEvent.Subscribe(this, &Self::OnInterstitialClosed);
}

void SkimmoAdsEventListener::OnRewardedUnavailable(const ShowAdRequest& request) {
    // Written outside `LogExceptions`, so the line is there whatever becomes of the submission.
    // The handlers below keep this order. Their lambdas capture by reference, so they must run
    // before the handler returns.
    Log::Info("[ANALYTICS] Rewarded ad unavailable: {0}", request.Placement);
    LogExceptions([&] { Manager::SubmitAdUnavailable(Reward, request.Placement); });
}

// The `AdInfo` is left unnamed and unused, so neither the log line nor the record names an ad
// unit.
void SkimmoAdsEventListener::OnRewardedShowFailed(const ShowAdRequest& request, const AdError& error, const AdInfo&) {
    Log::Info("[ANALYTICS] Rewarded show failed: {0}, {1}, {2}", request.Placement, error.Code, error.Message);
    LogExceptions([&] { Manager::SubmitAdShowFailed(Reward, request.Placement, error.Code, error.Message); });
}

// The string in the middle is ignored; the interstitial's click event has no such argument.
void SkimmoAdsEventListener::OnRewardedClicked(const ShowAdRequest& request, const std::string&, const AdInfo& adInfo) {
    Log::Info("[ANALYTICS] Rewarded clicked: {0}, {1}", request.Placement, adInfo.AdUnit);
    // The time is taken at the click, so it tells how long the ad had been up by then.
    LogExceptions(
        [&] { Manager::SubmitAdClicked(Reward, request.Placement, adInfo.AdUnit, SecondsSinceShown(request)); });
}

void SkimmoAdsEventListener::OnRewardedOpened(const ShowAdRequest& request, const AdInfo& adInfo) {
    Log::Info("[ANALYTICS] Rewarded opened: {0}, {1}", request.Placement, adInfo.AdUnit);
    LogExceptions([&] {
        // Revenue is optional and a missing one is sent as 0, so a 0 in the records can also mean
        // unknown.
        Manager::SubmitAdOpened(Reward, request.Placement, adInfo.AdUnit, adInfo.AdNetwork, adInfo.Revenue.value_or(0));
    });
}

void SkimmoAdsEventListener::OnRewardedClosed(const ShowAdRequest& request, const AdInfo& adInfo) {
    // Computed once, so that the log line and the record agree even if the clock ticks between
    // them.
    const int seconds = SecondsSinceShown(request);
    Log::Info("[ANALYTICS] Rewarded closed: {0}, {1}, {2}s", request.Placement, adInfo.AdUnit, seconds);
    LogExceptions([&] { Manager::SubmitAdClosed(Reward, request.Placement, adInfo.AdUnit, seconds); });
}

void SkimmoAdsEventListener::OnInterstitialLoadFailed(const ShowAdRequest& request, const AdError& error) {
    // Replaced before both uses, so the log line and the record carry the same text.
    const std::string message = MessageOf(error);
    Log::Info("[ANALYTICS] Interstitial unavailable: {0}, {1}, {2}", request.Placement, error.Code, message);
    LogExceptions([&] { Manager::SubmitAdLoadFailed(Interstitial, request.Placement, error.Code, message); });
}

// Unlike its rewarded counterpart, this event brings no `AdInfo`.
void SkimmoAdsEventListener::OnInterstitialShowFailed(const ShowAdRequest& request, const AdError& error) {
    const std::string message = MessageOf(error);
    Log::Info("[ANALYTICS] Interstitial show failed: {0}, {1}, {2}", request.Placement, error.Code, message);
    LogExceptions([&] { Manager::SubmitAdShowFailed(Interstitial, request.Placement, error.Code, message); });
}

void SkimmoAdsEventListener::OnInterstitialClicked(const ShowAdRequest& request, const AdInfo& adInfo) {
    Log::Info("[ANALYTICS] Interstitial clicked: {0}, {1}", request.Placement, adInfo.AdUnit);
    LogExceptions(
        [&] { Manager::SubmitAdClicked(Interstitial, request.Placement, adInfo.AdUnit, SecondsSinceShown(request)); });
}

void SkimmoAdsEventListener::OnInterstitialOpened(const ShowAdRequest& request, const AdInfo& adInfo) {
    Log::Info("[ANALYTICS] Interstitial opened: {0}, {1}", request.Placement, adInfo.AdUnit);
    LogExceptions([&] {
        // As with rewarded ads, a missing revenue is sent as 0.
        Manager::SubmitAdOpened(Interstitial, request.Placement, adInfo.AdUnit, adInfo.AdNetwork,
                                adInfo.Revenue.value_or(0));
    });
}

void SkimmoAdsEventListener::OnInterstitialClosed(const ShowAdRequest& request, const AdInfo& adInfo) {
    Log::Info("[ANALYTICS] Interstitial closed: {0}, {1}", request.Placement, adInfo.AdUnit);
    // The duration goes only into the record here; the log line above leaves it out.
    LogExceptions(
        [&] { Manager::SubmitAdClosed(Interstitial, request.Placement, adInfo.AdUnit, SecondsSinceShown(request)); });
}

} // namespace pw

#include "moc_SkimmoAdsEventListener.cpp"
