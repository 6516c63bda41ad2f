#pragma once

#include "Tarvo-Ads/Runtime/Core/ShowAdRequest.h"

#include <string_view>

namespace pw {

class TarvoAdsImplementation;

/// The way to the ad network, with the free-play rules in between: no interstitials or banners during a free-play
/// session, or while free-play time is left. Every launch and every resume is a session. Rewarded videos are never
/// skipped.
class TarvoAds {
public:
    // In the `PreferencesStore`.
    static constexpr const char* FREE_SESSIONS_KEY = "free_sessions_key";
    static constexpr const char* FREE_SECONDS_KEY = "free_time_key";

    static inline int FreePlaySessionsNewPlayer = 2;
    static inline float FreePlaySecondsNewPlayer = 300;
    static inline int FreePlaySecondsPerRewarded = 300;
    static inline int FreePlaySecondsPerInterstitial = 120;

    static inline bool IsFreePlaySession = false;
    static inline bool Enabled = false;

    /// Unix seconds.
    static std::int64_t CurrentTime();

    /// Spends a free-play session if one is left. The caller keeps the implementation.
    static void Initialize(TarvoAdsImplementation& implementation);
    /// Whether requests can be served. If not, it logs why `context` cannot be performed.
    static bool IsInitialized(std::string_view context);
    static void Disable() { Enabled = false; }
    static void OnAppPaused(bool isPausing);

    /// Charges the foreground time since the last call, and returns the seconds left.
    static float RefreshFreePlayTime();
    /// Returns the new total.
    static float AddFreePlayTime(float seconds);
    /// The running session counts as the first, and ads are disabled for it. Returns how many are still to come.
    static int AddFreePlaySessions(int sessions);
    static void OnRewardedAdClosed();
    static void OnInterstitialAdClosed();

    static void SetTrackingPermission(bool allowed);
    static void SetIsChildDirected(bool childDirected);

    static bool IsInterstitialAdReady();
    static void LoadInterstitialAd();
    /// One that is skipped for free play counts as a success.
    static void ShowInterstitialAd(ShowAdRequest request);

    static bool IsRewardedAdReady();
    static void LoadRewardedAd();
    static void ShowRewardedAd(ShowAdRequest request);

    static void LoadBannerAd();
    static void ShowBannerAd();
    static void DestroyBannerAd();

    static void ShowTestSuite();
};

} // namespace pw
