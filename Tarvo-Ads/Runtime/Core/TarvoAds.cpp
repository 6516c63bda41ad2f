/*
 * Stands between the game and one ad network: a request is checked for a usable network, then, for
 * showing interstitials and banners, against the free play left, and only then passed on. Free
 * play is kept in the preferences as a number of sessions and a number of seconds. Sessions are
 * spent at launch and at each resume, seconds by a clock that is read at each refresh and
 * restarted when the app resumes. Initialize must come first; until then requests fail or are
 * dropped with a warning.
 */
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/KeyValueStore.h"
#include "Scripts/Infrastructure/Utilities/TarvoHelper.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAdsImplementation.h"

#include <fmt/ranges.h>

namespace pw {

namespace {

struct State : Mortal {
    Ref<TarvoAdsImplementation> Implementation;
    bool IsBannerDisplayed = false;
    bool InitializeAttempted = false;
    /// Real time; none until the free-play clock has started.
    std::optional<double> LastTimerUpdate;

    void OnPaused() { TarvoAds::OnAppPaused(true); }
    void OnUnpaused() { TarvoAds::OnAppPaused(false); }
    void Reset() {
        *this = {};
        // The two flags live in TarvoAds, so the assignment does not cover them. With Enabled left
        // on, a later Initialize would return at once.
        TarvoAds::Enabled = TarvoAds::IsFreePlaySession = false;
    }
} state;

int StoredSessions() {
    return PreferencesStore().GetInt(TarvoAds::FREE_SESSIONS_KEY, TarvoAds::FreePlaySessionsNewPlayer);
}

int StoreSessions(int sessions) {
    PreferencesStore().SetInt(TarvoAds::FREE_SESSIONS_KEY, sessions);
    PreferencesStore().Save();
    return sessions;
}

float StoreSeconds(float seconds) {
    PreferencesStore().SetFloat(TarvoAds::FREE_SECONDS_KEY, seconds);
    PreferencesStore().Save();
    return seconds;
}

// With 2 sessions stored, this launch and the next resume are free and leave 1 and then 0; the one
// after is not free. The flag is taken from the count before it drops, so the last session still
// counts.
void BeginSession() {
    const int sessions = StoredSessions();
    TarvoAds::IsFreePlaySession = sessions > 0;
    if (sessions > 0)
        StoreSessions(sessions - 1);
}

bool SkipForFreePlay(std::string_view what) {
    // Reading the time also charges it, so the decision rests on the current balance.
    const float left = TarvoAds::RefreshFreePlayTime();
    if (left <= 0 && !TarvoAds::IsFreePlaySession)
        return false;
    const int minutes = int(left) / 60 % 60, seconds = int(left) % 60;
    Log::Info("[TARVO_ADS] Skipping {0} - user has free play session or free play time. Time: {1}", what,
              minutes == 0 ? fmt::format("{0}s", seconds) : fmt::format("{0}m {1}s", minutes, seconds));
    return true;
}

} // namespace

std::int64_t TarvoAds::CurrentTime() {
    return std::chrono::floor<std::chrono::seconds>(Time::UtcNow().time_since_epoch()).count();
}

void TarvoAds::Initialize(TarvoAdsImplementation& implementation) {
    if (Enabled) {
        Log::Warning("TarvoAds is already initialized!");
        return;
    }
    Log::Info("[TARVO_ADS] Initializing TarvoAds...");
    state.Implementation = &implementation;
    state.InitializeAttempted = true;
    // With no earlier reading, this only starts the clock and charges nothing.
    RefreshFreePlayTime();
    TarvoHelper::ApplicationPaused.Subscribe(&state, &State::OnPaused);
    TarvoHelper::ApplicationUnpaused.Subscribe(&state, &State::OnUnpaused);
    Application::ShuttingDown.Subscribe(&state, &State::Reset);

    if (const int sessions = StoredSessions(); sessions > 0)
        Log::Info("[TARVO_ADS] Player has {0} free play session(s).", sessions);
    // Comes before the network starts, since the free-play flag decides whether ads are preloaded.
    BeginSession();
    implementation.Initialize();
    Enabled = true;
}

bool TarvoAds::IsInitialized(std::string_view context) {
    std::vector<std::string_view> reasons;
    if (!state.Implementation)
        reasons.push_back("No ad network implementation has been initialized");
    if (!Enabled)
        reasons.push_back("Initialize has not been called or ads have been disabled");
    if (state.Implementation && !state.Implementation->IsInitialized())
        reasons.push_back("Implementation is not initialized");
    if (!reasons.empty())
        Log::Warning("TarvoAds not initialized, cannot perform {0}: Error(s): [{1} ]", context,
                     fmt::to_string(fmt::join(reasons, " | ")));
    return reasons.empty();
}

void TarvoAds::OnAppPaused(bool isPausing) {
    if (!state.InitializeAttempted)
        return;
    if (isPausing) {
        RefreshFreePlayTime();
        return;
    }
    // The new session is settled first, since OnNewSession reads its flag.
    BeginSession();
    if (state.Implementation)
        state.Implementation->OnNewSession();
    // Restarts the clock, so the time in the background is not charged: paused at 100 and resumed
    // at 400, it counts on from 400.
    state.LastTimerUpdate = Time::Realtime();
}

float TarvoAds::RefreshFreePlayTime() {
    const float stored = PreferencesStore().GetFloat(FREE_SECONDS_KEY, FreePlaySecondsNewPlayer);
    const std::optional<double> last = std::exchange(state.LastTimerUpdate, Time::Realtime());
    // With 300 stored, a last reading at 10 and the time now 70, 240 are left and stored. Without
    // a last reading the stored amount stands.
    return last ? StoreSeconds(std::max(stored - float(Time::Realtime() - *last), 0.0f)) : stored;
}

float TarvoAds::AddFreePlayTime(float seconds) {
    // Elapsed time is charged before the new time is added: with 20 left, 50 gone by and 120
    // added, the result is 120 and not 90.
    return StoreSeconds(std::max(RefreshFreePlayTime() + seconds, 0.0f));
}

int TarvoAds::AddFreePlaySessions(int sessions) {
    // With 1 stored, adding 3 while ads are on disables them, counts one for the running session
    // and returns 3; with ads off it returns 4.
    if (Enabled) {
        Disable();
        --sessions;
    }
    return StoreSessions(StoredSessions() + sessions);
}

void TarvoAds::OnRewardedAdClosed() {
    AddFreePlayTime(FreePlaySecondsPerRewarded);
}

void TarvoAds::OnInterstitialAdClosed() {
    AddFreePlayTime(FreePlaySecondsPerInterstitial);
}

void TarvoAds::SetTrackingPermission(bool allowed) {
    // Asks for a network but not for a finished start, unlike the requests to load or show an ad.
    if (!state.Implementation)
        return;
    state.Implementation->SetTrackingPermission(allowed);
    Log::Info("[TARVO_ADS] Tracking permission has been set to {0}", allowed ? "True" : "False");
}

void TarvoAds::SetIsChildDirected(bool childDirected) {
    if (!state.Implementation)
        return;
    state.Implementation->SetIsChildDirected(childDirected);
    Log::Info("[TARVO_ADS] COPPA applicability has been set to {0}", childDirected ? "True" : "False");
}

bool TarvoAds::IsInterstitialAdReady() {
    // Without a network this is simply false, with no warning.
    return state.Implementation && state.Implementation->IsInterstitialAdReady();
}

void TarvoAds::LoadInterstitialAd() {
    if (!IsInitialized("LoadInterstitialAd"))
        return;
    if (IsInterstitialAdReady()) {
        Log::Warning("Interstitial ad is already loaded.");
        return;
    }
    Log::Info("[TARVO_ADS] Loading interstitial ad...");
    state.Implementation->LoadInterstitial();
}

void TarvoAds::ShowInterstitialAd(ShowAdRequest request) {
    // This check comes before free play, so with ads disabled the request fails even during a
    // free-play session.
    if (!IsInitialized("ShowInterstitialAd"))
        ShowAdRequest::Invoke(request.FailureCallback);
    else if (SkipForFreePlay("interstitial"))
        ShowAdRequest::Invoke(request.SuccessCallback);
    else
        state.Implementation->ShowInterstitialAd(std::move(request));
}

bool TarvoAds::IsRewardedAdReady() {
    return state.Implementation && state.Implementation->IsRewardedAdReady();
}

void TarvoAds::LoadRewardedAd() {
    if (!IsInitialized("LoadRewardedAd"))
        return;
    if (IsRewardedAdReady())
        Log::Info("[TARVO_ADS] Rewarded ad is already loaded.");
    else
        state.Implementation->LoadRewarded();
}

void TarvoAds::ShowRewardedAd(ShowAdRequest request) {
    if (!IsInitialized("ShowRewardedAd")) {
        ShowAdRequest::Invoke(request.FailureCallback);
        return;
    }
    Log::Info("[TARVO_ADS] Showing rewarded ad...");
    state.Implementation->ShowRewardedAd(std::move(request));
}

void TarvoAds::LoadBannerAd() {
    if (!IsInitialized("LoadBannerAd"))
        return;
    if (state.Implementation->IsBannerAdReady()) {
        Log::Warning("Banner ad is already loaded.");
        return;
    }
    Log::Info("[TARVO_ADS] Loading banner ad...");
    state.Implementation->LoadBanner();
}

void TarvoAds::ShowBannerAd() {
    if (!IsInitialized("ShowBannerAd") || SkipForFreePlay("banner show"))
        return;
    if (state.IsBannerDisplayed) {
        Log::Warning("Banner is already being displayed");
        return;
    }
    Log::Info("[TARVO_ADS] Showing banner ad...");
    state.Implementation->DisplayBannerAd();
    // Set once the display is requested, even if the network still has to load the banner.
    state.IsBannerDisplayed = true;
}

void TarvoAds::DestroyBannerAd() {
    // Free play is not checked, so a banner from before can still be removed.
    if (!IsInitialized("DestroyBannerAd"))
        return;
    if (!state.IsBannerDisplayed) {
        Log::Warning("Cannot destroy banner - No banner is currently displayed");
        return;
    }
    Log::Info("[TARVO_ADS] Destroying banner ad...");
    state.IsBannerDisplayed = false;
    state.Implementation->DestroyBanner();
}

void TarvoAds::ShowTestSuite() {
    if (IsInitialized("ShowTestSuite"))
        state.Implementation->ShowTestSuite();
}

} // namespace pw
