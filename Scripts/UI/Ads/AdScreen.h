#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Services/Ads/AdPresenter.h"

namespace pw {

class AdBanner;
class AdCard;
class AdTestSuite;
struct Keystroke;

/// Puts the ad network's views in front of every scene, and keeps the keys from the game while one covers it.
class AdScreen : public AdPresenter {
    Q_OBJECT
    Q_PROPERTY(QString cardTemplate MEMBER _cardTemplate REQUIRED)
    Q_PROPERTY(QString bannerTemplate MEMBER _bannerTemplate REQUIRED)
    Q_PROPERTY(QString testSuiteTemplate MEMBER _testSuiteTemplate REQUIRED)

public:
    bool IsCardOpen() const override;
    void ShowCard(bool isRewarded) override;
    void ShowBanner(BannerSize size, BannerPosition position) override;
    void HideBanner() override;
    void RefreshBanner() override;
    void ShowTestSuite() override;

protected:
    void OnCreated() override;
    void OnLateFrameUpdate() override;

private:
    void CloseCard();
    void OnKey(const Keystroke& stroke);

    Template _cardTemplate;
    Template _bannerTemplate;
    Template _testSuiteTemplate;
    Ref<AdCard> _card;
    Ref<AdBanner> _banner;
    Ref<AdTestSuite> _testSuite;
    int _nextPoster = 0;
};

} // namespace pw
