#pragma once

#include "Scripts/Services/RemoteConfig/RemoteConfigManager.h"

namespace pw {

/// The game's tunables. Each default is the initial value of what it feeds.
class SkimmoRemoteConfigManager : public RemoteConfigManager {
    Q_OBJECT

public:
    SkimmoRemoteConfigManager();

protected:
    void SubscribeEvents() override;

private:
    void SetupRemoteConfigs();
    void LoadSettings();

    RemoteConfigValue<bool> _adsEnabled;
    RemoteConfigValue<int> _freePlaySessionNewPlayer;
    RemoteConfigValue<int> _freePlaySecondsNewPlayer;
    RemoteConfigValue<int> _freePlaySecondsPerRewarded;
    RemoteConfigValue<int> _freePlaySecondsPerInterstitial;
    RemoteConfigValue<int> _freePlaySecondsPerIAP;
};

} // namespace pw
