#pragma once

#include "Platform/Services/Ads/Ads.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAdsImplementation.h"

#include <memory>

namespace pw {

/// Serves requests through the platform's `AdNetwork`, and relays what that reports with a copy of the current request.
class TarvoAdsIronSource : public TarvoAdsImplementation {
public:
    template <class... Args>
    using AdEvent = Event<ShowAdRequest, const Args&...>;

    /// Seconds. An interstitial that takes longer would break into play, so it waits for the next request.
    static constexpr float MaxInterstitialLoadTime = 1;

    /// A missing ad unit means no ads of that kind.
    TarvoAdsIronSource(std::string appKey, bool allowTracking, bool childDirected, bool preloadInterstitial,
                       std::optional<std::string> interstitialAdUnitId, bool preloadBanner,
                       std::optional<std::string> bannerAdUnitId, std::optional<BannerSize> bannerSize,
                       BannerPosition bannerPosition);

    AdEvent<AdInfo> RewardedAvailableEvent;
    AdEvent<> RewardedUnavailableEvent;
    AdEvent<AdInfo> RewardedOpenedEvent;
    AdEvent<AdInfo> RewardedClosedEvent;
    /// The text is the placement, here and for a click.
    AdEvent<std::string, AdInfo> RewardedGrantedEvent;
    AdEvent<AdError, AdInfo> RewardedShowFailedEvent;
    AdEvent<std::string, AdInfo> RewardedClickedEvent;

    AdEvent<AdInfo> InterstitialLoadedEvent;
    AdEvent<AdError> InterstitialLoadFailedEvent;
    AdEvent<AdInfo> InterstitialOpenedEvent;
    AdEvent<AdError> InterstitialShowFailedEvent;
    AdEvent<AdInfo> InterstitialClickedEvent;
    AdEvent<AdInfo> InterstitialClosedEvent;

    AdEvent<AdInfo> BannerLoadedEvent;
    AdEvent<AdError> BannerLoadFailedEvent;
    AdEvent<AdInfo> BannerDisplayedEvent;
    AdEvent<AdError> BannerDisplayFailedEvent;
    AdEvent<AdInfo> BannerClickedEvent;
    AdEvent<AdInfo> BannerCollapsedEvent;
    AdEvent<AdInfo> BannerExpandedEvent;

    // Setting a unit replaces its ad.
    std::string InterstitialAdUnitId() const { return _interstitialAd ? _interstitialAd->Info().AdUnit : ""; }
    void SetInterstitialAdUnitId(std::string adUnit);
    std::string BannerAdUnitId() const { return _bannerAd ? _bannerAd->Info().AdUnit : ""; }
    void SetBannerAdUnitId(std::string adUnit);

    void SetTrackingPermission(bool allowed) override;
    /// A child never consents to tracking.
    void SetIsChildDirected(bool childDirected) override;
    void SetUserId(const std::string& id) override;
    void ShowTestSuite() override;
    void Initialize() override;
    bool IsInitialized() const override { return _initializationComplete; }

    void LoadRewarded() override;
    bool IsRewardedAdReady() const override;
    void ShowRewardedAd(ShowAdRequest request) override;

    void LoadInterstitial() override;
    bool IsInterstitialAdReady() const override;
    void ShowInterstitialAd(ShowAdRequest request) override;

    void LoadBanner() override;
    bool IsBannerAdReady() const override;
    void DisplayBannerAd() override;
    void DestroyBanner() override;

private:
    void OnInitSucceeded();
    void HookRewardedVideo();
    void OnInterstitialLoaded(const AdInfo& info);
    void OnInterstitialLoadFailed(const AdError& error);
    bool HasInterstitialUnit(std::string_view action) const;
    bool HasBannerUnit(std::string_view action) const;
    /// Fails the request if a card is open, whose own request must stay the current one until it closes.
    bool RefuseIfBusy(const ShowAdRequest& request) const;

    std::string _appKey;
    bool _initializationComplete = false;

    std::unique_ptr<FullScreenAd> _interstitialAd;
    std::optional<double> _interstitialLoadTimestamp;
    bool _waitingForInterstitial = false;

    std::unique_ptr<BannerAd> _bannerAd;
    BannerSize _bannerSize;
    BannerPosition _bannerPosition;
    bool _waitingForBanner = false;
};

} // namespace pw
