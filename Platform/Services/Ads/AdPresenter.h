#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Services/Ads/AdTypes.h"

namespace pw {

/// Draws the ad network's cards. Without one the network has nothing to offer.
class AdPresenter : public Component {
public:
    /// A rewarded card has run to its end. It comes before the close.
    Event<> RewardEarned;
    Event<> CardClicked;
    Event<> CardClosed;

    Event<> BannerClicked;
    /// The banner has been unfolded, or folded again.
    Event<bool> BannerExpandedChanged;

    virtual bool IsCardOpen() const = 0;
    virtual void ShowCard(bool isRewarded) = 0;
    virtual void ShowBanner(BannerSize size, BannerPosition position) = 0;
    virtual void HideBanner() = 0;
    /// Puts the next picture on the banner.
    virtual void RefreshBanner() = 0;
    virtual void ShowTestSuite() = 0;
};

} // namespace pw
