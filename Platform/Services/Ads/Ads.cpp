/*
 * Runs each ad through load, show and close, raising an event at every step. A load only sets a
 * flag, as the cards are drawn by the network's presenter; a show takes the flag and subscribes to
 * the presenter until the ad is closed or hidden.
 */
#include "Platform/Services/Ads/Ads.h"

#include "Platform/Services/Ads/AdNetwork.h"

namespace pw {

namespace {

constexpr double BannerRefreshSeconds = 20;

Ref<AdPresenter> Presenter() {
    return AdNetwork::Instance().Presenter;
}

} // namespace

Ad::Ad(std::string adUnit) : _info{std::move(adUnit), "house", std::nullopt} {}

void Ad::LoadAd() {
    // Calls made while a load is pending join it and get one answer.
    if (!std::exchange(_isLoading, true))
        Load();
}

Task<> Ad::Load() {
    co_await NextFrame();
    _isLoading = false;
    // Decided after the wait, so a network started or a presenter set in the meantime still
    // counts.
    _isReady = AdNetwork::Instance().IsStarted() && Presenter();
    if (_isReady)
        Loaded.Raise(_info);
    else
        LoadFailed.Raise({AdError::NoFill, "There is no ad to show."});
}

bool Ad::TakeLoadedAd() {
    // The flag is cleared even if the presenter has gone since the load, so a new load is needed
    // either way.
    if (std::exchange(_isReady, false) && Presenter())
        return true;
    DisplayFailed.Raise({AdError::NotLoaded, "No ad is loaded."});
    return false;
}

void FullScreenAd::ShowAd(std::string placement) {
    if (AdNetwork::Instance().IsCardOpen()) {
        DisplayFailed.Raise({AdError::ScreenBusy, "Another ad is open."});
        return;
    }
    if (!TakeLoadedAd())
        return;
    // Set once the show is certain, so a failed one keeps the placement of the show before.
    _placement = std::move(placement);

    AdPresenter& presenter = *Presenter();
    presenter.ShowCard(_isRewarded);
    presenter.RewardEarned.Subscribe(this, [this] { Rewarded.Raise(_placement, Info()); });
    presenter.CardClicked.Subscribe(this, [this] { Clicked.Raise(Info()); });
    presenter.CardClosed.Subscribe(this, [this, &presenter] {
        // The presenter serves every ad, so the subscriptions end here, or the next ad's events
        // would reach this one too. They end before `Closed` is raised, whose listeners may start
        // a new show.
        presenter.RewardEarned.Unsubscribe(this);
        presenter.CardClicked.Unsubscribe(this);
        presenter.CardClosed.Unsubscribe(this);
        Closed.Raise(Info());
    });
    Displayed.Raise(Info());
}

BannerAd::BannerAd(std::string adUnit, BannerSize size, BannerPosition position)
    : Ad(std::move(adUnit)), _size(size), _position(position) {}

BannerAd::~BannerAd() {
    HideAd();
}

void BannerAd::ShowAd() {
    if (!TakeLoadedAd())
        return;
    // Showing again first drops the old subscriptions and banner.
    HideAd();
    _shownBy = Presenter();
    _shownBy->ShowBanner(_size, _position);
    _shownBy->BannerClicked.Subscribe(this, [this] { Clicked.Raise(Info()); });
    _shownBy->BannerExpandedChanged.Subscribe(
        this, [this](bool isExpanded) { (isExpanded ? Expanded : Collapsed).Raise(Info()); });
    Displayed.Raise(Info());
}

void BannerAd::HideAd() {
    // Emptied first, so a second call, as from the destructor, does nothing and leaves another
    // ad's banner alone.
    if (const Ref<AdPresenter> presenter = std::exchange(_shownBy, {})) {
        presenter->BannerClicked.Unsubscribe(this);
        presenter->BannerExpandedChanged.Unsubscribe(this);
        presenter->HideBanner();
    }
}

void BannerAd::ResumeAutoRefresh() {
    // A loop that is still running is kept, so resuming twice does not refresh twice as often.
    if (_refreshing.IsCompleted())
        _refreshing = Refresh();
}

Task<> BannerAd::Refresh() {
    while (true) {
        co_await DelayRealtime(BannerRefreshSeconds);
        if (_shownBy)
            _shownBy->RefreshBanner();
    }
}

} // namespace pw
