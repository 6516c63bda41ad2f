#pragma once

#include "Platform/Scene/Template.h"
#include "Platform/Services/Ads/AdPresenter.h"
#include "Platform/Services/Review/ReviewClient.h"

namespace pw {

class AdBanner;
class AdCard;
class AdTestSuite;
class RatingCard;
struct Keystroke;

/// Puts the ad network's views and the review flow's rating card in front of every scene, and keeps the keys from the
/// game while one covers it. One card at a time covers the game.
class AdScreen : public AdPresenter {
    Q_OBJECT
    Q_PROPERTY(QString cardTemplate MEMBER _cardTemplate REQUIRED)
    Q_PROPERTY(QString bannerTemplate MEMBER _bannerTemplate REQUIRED)
    Q_PROPERTY(QString testSuiteTemplate MEMBER _testSuiteTemplate REQUIRED)
    Q_PROPERTY(QString ratingCardTemplate MEMBER _ratingCardTemplate REQUIRED)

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
    void ShowRatingCard(const TaskSource<>& closed);
    void CloseRatingCard();
    void OnKey(const Keystroke& stroke);

    Template _cardTemplate;
    Template _bannerTemplate;
    Template _testSuiteTemplate;
    Template _ratingCardTemplate;
    Ref<AdCard> _card;
    Ref<AdBanner> _banner;
    Ref<AdTestSuite> _testSuite;
    Ref<RatingCard> _ratingCard;
    TaskSource<> _ratingCardClosed;
    bool _capturesKeys = false;
    int _nextPoster = 0;
};

} // namespace pw
