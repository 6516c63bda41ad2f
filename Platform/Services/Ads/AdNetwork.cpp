/*
 * Starts the ad service and keeps a rewarded video in stock: closing one requests the next, while
 * a failed load or a display announces that none is available.
 */
#include "Platform/Services/Ads/AdNetwork.h"

#include "Platform/Core/Application.h"

namespace pw {

AdNetwork& AdNetwork::Instance() {
    static std::optional<AdNetwork> network;
    if (!network)
        Application::ShuttingDown.Subscribe(&network.emplace(), [] { network.reset(); });
    return *network;
}

AdNetwork::AdNetwork() {
    RewardedVideo.LoadFailed.Subscribe(this, [this] { RewardedVideoUnavailable.Raise(); });
    RewardedVideo.Displayed.Subscribe(this, [this] { RewardedVideoUnavailable.Raise(); });
    RewardedVideo.Closed.Subscribe(this, [this] { RewardedVideo.LoadAd(); });
}

Task<> AdNetwork::Init(std::string appKey) {
    // The wait lets the caller subscribe to the outcome after calling this.
    co_await NextFrame();
    if (appKey.empty()) {
        InitFailed.Raise({AdError::NoAppKey, "The app key is empty."});
        co_return;
    }
    // `Ad::Load` checks this flag, so a load answered earlier fails with `NoFill`.
    _isStarted = true;
    InitSucceeded.Raise();
    RewardedVideo.LoadAd();
}

void AdNetwork::LaunchTestSuite() {
    // Looked up with `find`, so that asking does not add an entry to the metadata.
    const auto setting = Player.MetaData.find("is_test_suite");
    if (Presenter && setting != Player.MetaData.end() && setting->second == "enable")
        Presenter->ShowTestSuite();
    else
        Log::Warning("The ad test suite is not enabled.");
}

} // namespace pw
