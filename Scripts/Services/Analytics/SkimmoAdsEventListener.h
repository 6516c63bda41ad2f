#pragma once

#include "Platform/Scene/Component.h"
#include "Tarvo-Ads/Runtime/Core/ShowAdRequest.h"

namespace pw {

class TarvoAdsIronSource;
struct AdError;
struct AdInfo;

/// Reports what becomes of each rewarded video and interstitial. It sits beside the `SkimmoAdsManager`, which calls
/// `Initialize` once its ad network is up. Nothing that identifies the device is reported.
class SkimmoAdsEventListener : public Component {
    Q_OBJECT

public:
    /// (Re)subscribes to the ad network's callbacks. Listening twice is listening once.
    void Initialize();

    /// Whole seconds from the request's showing to now, and -1 for a showing that lies in the future.
    static int SecondsSinceShown(const ShowAdRequest& request);

private:
    /// None, with the reason logged, without an ad manager or before it has its network.
    static TarvoAdsIronSource* TryGetAdImplementation();

    void OnRewardedUnavailable(const ShowAdRequest& request);
    void OnRewardedShowFailed(const ShowAdRequest& request, const AdError& error, const AdInfo& adInfo);
    void OnRewardedClicked(const ShowAdRequest& request, const std::string& placement, const AdInfo& adInfo);
    void OnRewardedOpened(const ShowAdRequest& request, const AdInfo& adInfo);
    void OnRewardedClosed(const ShowAdRequest& request, const AdInfo& adInfo);
    void OnInterstitialLoadFailed(const ShowAdRequest& request, const AdError& error);
    void OnInterstitialShowFailed(const ShowAdRequest& request, const AdError& error);
    void OnInterstitialClicked(const ShowAdRequest& request, const AdInfo& adInfo);
    void OnInterstitialOpened(const ShowAdRequest& request, const AdInfo& adInfo);
    void OnInterstitialClosed(const ShowAdRequest& request, const AdInfo& adInfo);
};

} // namespace pw
