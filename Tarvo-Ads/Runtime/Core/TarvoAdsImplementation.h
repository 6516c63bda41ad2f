#pragma once

#include "Platform/Core/Lifetime.h"
#include "Tarvo-Ads/Runtime/Core/ShowAdRequest.h"

namespace pw {

/// An ad network as `TarvoAds` sees it. The base keeps the request being served, and ends it.
class TarvoAdsImplementation : public Mortal {
public:
    virtual ~TarvoAdsImplementation() = default;

    /// The latest, of either kind.
    ShowAdRequest CurrentRequest;
    // At start-up and at each new session, unless it is a free-play session.
    bool ShouldPreloadInterstitial = false;
    bool ShouldPreloadBanner = false;

    virtual void SetTrackingPermission(bool allowed) = 0;
    virtual void SetIsChildDirected(bool childDirected) = 0;
    virtual void SetUserId(const std::string& id);
    virtual void ShowTestSuite();
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void OnShowAdSuccess();
    virtual void OnShowAdFailure();
    virtual void OnAdOpened();
    /// Also earns the player free-play time.
    virtual void OnAdClosed(bool rewarded);
    virtual void OnNewSession();

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedAdReady() const = 0;
    virtual void ShowRewardedAd(ShowAdRequest request) { Serve(std::move(request)); }

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialAdReady() const = 0;
    virtual void ShowInterstitialAd(ShowAdRequest request) { Serve(std::move(request)); }

    virtual void LoadBanner();
    virtual bool IsBannerAdReady() const = 0;
    virtual void DisplayBannerAd() = 0;
    virtual void DestroyBanner() = 0;

private:
    void Serve(ShowAdRequest request);
};

} // namespace pw
