#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"
#include "Platform/Services/Ads/AdTypes.h"

namespace pw {

class AdPresenter;

/// One ad unit. A load is answered in a later frame, and is used up by a show.
class Ad : public Mortal {
public:
    explicit Ad(std::string adUnit);

    Event<const AdInfo&> Loaded;
    Event<const AdError&> LoadFailed;
    Event<const AdInfo&> Displayed;
    Event<const AdError&> DisplayFailed;
    Event<const AdInfo&> Clicked;

    const AdInfo& Info() const { return _info; }
    bool IsAdReady() const { return _isReady; }
    void LoadAd();

protected:
    /// Raises `DisplayFailed` if there is no ad to take.
    bool TakeLoadedAd();

private:
    Task<> Load();

    AdInfo _info;
    bool _isReady = false;
    bool _isLoading = false;
};

/// An interstitial or a rewarded video. Every show ends in `Closed` or in `DisplayFailed`.
class FullScreenAd : public Ad {
public:
    FullScreenAd(std::string adUnit, bool isRewarded) : Ad(std::move(adUnit)), _isRewarded(isRewarded) {}

    /// With the placement. It comes before the close, and not at all for a video that is closed early.
    Event<const std::string&, const AdInfo&> Rewarded;
    Event<const AdInfo&> Closed;

    void ShowAd(std::string placement);
    /// Of the latest show.
    const std::string& Placement() const { return _placement; }

private:
    bool _isRewarded;
    std::string _placement;
};

class BannerAd : public Ad {
public:
    BannerAd(std::string adUnit, BannerSize size, BannerPosition position);
    ~BannerAd();

    Event<const AdInfo&> Expanded;
    Event<const AdInfo&> Collapsed;

    void ShowAd();
    void HideAd();
    void ResumeAutoRefresh();
    void PauseAutoRefresh() { _refreshing.Cancel(); }

private:
    Task<> Refresh();

    BannerSize _size;
    BannerPosition _position;
    Ref<AdPresenter> _shownBy;
    Task<> _refreshing;
};

} // namespace pw
