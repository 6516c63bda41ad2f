/*
 * Holds the game's remotely tunable ad and free-play settings and pushes their values into static
 * fields of the ad classes. The constructor ties each setting to a key, a default and a target,
 * SubscribeEvents registers them, and LoadSettings runs again whenever either callback of the base
 * fires.
 */
#include "Scripts/Services/RemoteConfig/SkimmoRemoteConfigManager.h"

#include "Scripts/Services/Ads/SkimmoAdsManager.h"
#include "Tarvo-Ads/Runtime/Core/TarvoAds.h"

namespace pw {

PW_QML_TYPE(SkimmoRemoteConfigManager)

namespace {

// The returned function keeps a reference, so the target must outlive it; the static ad fields do.
// The value is converted to the target's own type.
template <class Target>
auto Into(Target& target) {
    return [&target](auto value) { target = Target(value); };
}

} // namespace

SkimmoRemoteConfigManager::SkimmoRemoteConfigManager()
    : _adsEnabled("AdsEnabled", true, Into(SkimmoAdsManager::RemoteConfigAdsEnabled)),
      _freePlaySessionNewPlayer("FreePlaySessionsNewPlayer", 2, Into(TarvoAds::FreePlaySessionsNewPlayer)),
      _freePlaySecondsNewPlayer("FreePlaySecondsNewPlayer", 300, Into(TarvoAds::FreePlaySecondsNewPlayer)),
      _freePlaySecondsPerRewarded("FreePlaySecondsPerRewarded", 300, Into(TarvoAds::FreePlaySecondsPerRewarded)),
      _freePlaySecondsPerInterstitial("FreePlaySecondsPerInterstitial", 120,
                                      Into(TarvoAds::FreePlaySecondsPerInterstitial)),
      _freePlaySecondsPerIAP("FreePlaySecondsPerIAP", 600, Into(SkimmoAdsManager::FreePlaySecondsPerIAP)) {}

void SkimmoRemoteConfigManager::SubscribeEvents() {
    // Registration comes first, so that the list is filled before a callback can run LoadSettings.
    SetupRemoteConfigs();
    OnInitializedCallback.Subscribe(this, &SkimmoRemoteConfigManager::LoadSettings);
    OnUpdatedCallback.Subscribe(this, &SkimmoRemoteConfigManager::LoadSettings);
}

void SkimmoRemoteConfigManager::SetupRemoteConfigs() {
    AddRemoteValue(_adsEnabled);
    AddRemoteValue(_freePlaySessionNewPlayer);
    AddRemoteValue(_freePlaySecondsNewPlayer);
    AddRemoteValue(_freePlaySecondsPerRewarded);
    AddRemoteValue(_freePlaySecondsPerInterstitial);
    AddRemoteValue(_freePlaySecondsPerIAP);
}

void SkimmoRemoteConfigManager::LoadSettings() {
    // Loading and logging are separate passes, so the log is written after all values have been
    // loaded.
    for (IRemoteConfigValue* value : _remoteConfigValues)
        value->Load();
    for (const IRemoteConfigValue* value : _remoteConfigValues)
        value->Log();
}

} // namespace pw

#include "moc_SkimmoRemoteConfigManager.cpp"
