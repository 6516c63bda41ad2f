#pragma once

#include "Platform/Services/Ads/Ads.h"
#include "Platform/Ui/Label.h"
#include "Scripts/UI/Buttons/CustomButton.h"

namespace pw {

/// Shows what the ad network knows of the player, and each kind of ad. Its ads are units of its own, so they pass no
/// free-play rule and earn nothing.
class AdTestSuite : public Component {
    Q_OBJECT
    Q_PROPERTY(pw::Label* report MEMBER _report REQUIRED)
    Q_PROPERTY(pw::CustomButton* interstitialButton MEMBER _interstitialButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* videoButton MEMBER _videoButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* bannerButton MEMBER _bannerButton REQUIRED)
    Q_PROPERTY(pw::CustomButton* closeButton MEMBER _closeButton REQUIRED)

public:
    void Close() { Object().Destroy(); }

protected:
    void OnCreated() override;

private:
    void ShowReport();

    Ref<Label> _report;
    Ref<CustomButton> _interstitialButton;
    Ref<CustomButton> _videoButton;
    Ref<CustomButton> _bannerButton;
    Ref<CustomButton> _closeButton;
    FullScreenAd _interstitial{"test", false};
    FullScreenAd _video{"test", true};
    BannerAd _banner{"test", {}, BannerPosition::BottomCenter};
};

} // namespace pw
