/*
 * Holds what ad networks share: the events of an ad are passed to the callbacks of the current
 * request, a closed ad earns free-play time, and missing ads are preloaded when a session starts.
 * A network calls the event methods, which work on the request stored last.
 */
#include "Tarvo-Ads/Runtime/Core/TarvoAdsImplementation.h"

#include "Platform/Core/Log.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"

namespace pw {

void TarvoAdsImplementation::SetUserId(const std::string&) {
    Log::Info("Setting User ID not available with current implementation.");
}

void TarvoAdsImplementation::ShowTestSuite() {
    Log::Info("Test suite not available with current implementation.");
}

void TarvoAdsImplementation::OnShowAdSuccess() {
    Log::Info("Ad was successfully shown!");
    ShowAdRequest::Invoke(CurrentRequest.SuccessCallback);
}

void TarvoAdsImplementation::OnShowAdFailure() {
    Log::Info("Ad showing was unsuccessful!");
    ShowAdRequest::Invoke(CurrentRequest.FailureCallback);
}

void TarvoAdsImplementation::OnAdOpened() {
    Log::Info("Ad was opened");
    ShowAdRequest::Invoke(CurrentRequest.OpenedCallback);
}

void TarvoAdsImplementation::OnAdClosed(bool rewarded) {
    Log::Info("Ad was closed");
    ShowAdRequest::Invoke(CurrentRequest.ClosedCallback);
    if (rewarded)
        TarvoAds::OnRewardedAdClosed();
    else
        TarvoAds::OnInterstitialAdClosed();
}

void TarvoAdsImplementation::OnNewSession() {
    // An interstitial or banner loaded for a free-play session would be skipped anyway.
    if (!IsInitialized() || TarvoAds::IsFreePlaySession)
        return;
    if (ShouldPreloadInterstitial && !IsInterstitialAdReady())
        LoadInterstitial();
    if (ShouldPreloadBanner && !IsBannerAdReady())
        LoadBanner();
}

void TarvoAdsImplementation::LoadBanner() {
    Log::Warning("Load banner ad not implemented for this ad network - either you have a problem or it may not be "
                 "required for this mediator.");
}

void TarvoAdsImplementation::Serve(ShowAdRequest request) {
    // Replaces the earlier request without calling it back, so a derived class has to end that one
    // first.
    CurrentRequest = std::move(request);
    if (CurrentRequest.Placement.empty())
        CurrentRequest.Placement = "DEFAULT";
}

} // namespace pw
