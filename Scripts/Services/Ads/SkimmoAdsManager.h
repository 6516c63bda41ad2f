#pragma once

#include "Scripts/Framework/Singletons/SingletonComponent.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAdsIronSource.h"

namespace pw {

/// The one place that decides when the game shows an ad. It needs a `SimplePlaySessionDetector` beside it.
class SkimmoAdsManager : public SingletonComponent<SkimmoAdsManager> {
    Q_OBJECT
    Q_PROPERTY(QString key MEMBER _key REQUIRED)
    Q_PROPERTY(QString interstitialId MEMBER _interstitialId REQUIRED)

public:
    static constexpr const char* SINGLE_PLAYER_INTERSTITIAL = "single_player_interstitial";
    static constexpr const char* SHOP_BUX_TIMED_REWARDED_VIDEO = "shop_bux_timed_rewarded_video";
    static constexpr const char* MULTI_PLAYER_INTERSTITIAL_HOST_LOBBY = "mp_interstitial_host_lobby";
    static constexpr const char* MULTI_PLAYER_INTERSTITIAL_CLIENT_LOBBY = "mp_interstitial_client_lobby";
    static constexpr const char* REROLL_BIRDIE_REWARDED_VIDEO = "reroll_birdie_rewarded_video";

    // Set by the remote configuration.
    static inline int FreePlaySecondsPerIAP = 600;
    static inline bool RemoteConfigAdsEnabled = true;

    static inline bool UseVerboseLogging = false;

    /// From now on every completed purchase earns free-play time, whether or not the manager exists: one paid before
    /// a crash is credited while the game starts, before the manager is made. Calling it again changes nothing.
    static void ListenForPurchases();

    static bool DoesPlayerHavePremium();
    /// Whether an interstitial may be asked for. Free play can still skip it.
    static bool CanShowAd();

    /// None until the manager has started.
    TarvoAdsIronSource* TarvoAdsImplementation() const { return _tarvoAdsImplementation.get(); }

    /// The first chance of each play session shows none.
    void ShowSinglePlayerInterstitial();
    static Task<> ShowMultiplayerInterstitial(bool isHost);

    // These two yield whether the reward is due: at once with premium, and never while ads are switched off.
    static Task<bool> ShowReRollEggRewarded();
    static Task<bool> RewardedBuxButtonPressed();
    /// Yields whether it was watched to the end, once it has left the screen.
    static Task<bool> ShowRewardedVideo(std::string placement);

protected:
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static ShowAdRequest GenerateAdRequest(std::string placementName);
    static void LogFreePlayTime();
    static void Log(std::string_view message);
    static void MuteAudio();
    static void UnmuteAudio();
    /// Whatever was bought, it earns free-play time.
    static void OnItemPurchaseCompleted();

    Task<> SubscribeEvents();
    void OnNewPlaySessionDetected();
    void OnSinglePlayerMatchReady(bool connected);

    String _key;
    String _interstitialId;
    std::unique_ptr<TarvoAdsIronSource> _tarvoAdsImplementation;
    bool _hasPlayedSinglePlayerHoleThisSession = false;
};

} // namespace pw
