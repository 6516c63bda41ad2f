#pragma once

#include "Platform/Services/Ads/AdPresenter.h"
#include "Platform/Services/Ads/Ads.h"

#include <map>

namespace pw {

/// Serves the game's own cards in place of advertisements. It needs no connection, sends nothing anywhere, and never
/// pauses the app.
class AdNetwork : public Mortal {
public:
    using Entries = std::map<std::string, std::string>;

    /// What it has been told about the player. The test suite shows it.
    struct Audience {
        bool HasConsent = false;
        std::string UserId;
        Entries MetaData;
        Entries Segment;
    };

    /// The same one for as long as the engine runs, so it can be listened to before it has started.
    static AdNetwork& Instance();

    AdNetwork();

    Event<> InitSucceeded;
    Event<const AdError&> InitFailed;
    /// The video has been used up, or none could be loaded. `RewardedVideo.Loaded` tells of the next.
    Event<> RewardedVideoUnavailable;

    /// Reloads by itself once the network has started.
    FullScreenAd RewardedVideo{"rewarded", true};
    Audience Player;
    Ref<AdPresenter> Presenter;

    /// Answers in a later frame.
    Task<> Init(std::string appKey);
    bool IsStarted() const { return _isStarted; }
    bool IsCardOpen() const { return Presenter && Presenter->IsCardOpen(); }

    /// Needs the metadata "is_test_suite" to be "enable".
    void LaunchTestSuite();

private:
    bool _isStarted = false;
};

} // namespace pw
