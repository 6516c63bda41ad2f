#pragma once

#include "Platform/Scene/Template.h"
#include "Scripts/Services/Purchasing/BrainCloudPromotion.h"
#include "Scripts/Services/Purchasing/DailyDeal.h"
#include "Scripts/UI/Shop/CashInAppPurchaseButton.h"

namespace pw {

class SkimmoSkeletonSkin;
class TimeRemainingDisplay;

/// An egg that hatches the bird shown. It can be bought once, and only until the offer ends.
class DealPurchaseButton : public CashInAppPurchaseButton {
    Q_OBJECT
    Q_PROPERTY(pw::SkimmoSkeletonSkin* birdSkeletonSkin MEMBER _birdSkeletonSkin REQUIRED)
    Q_PROPERTY(pw::TimeRemainingDisplay* timeRemainingDisplay MEMBER _timeRemainingDisplay REQUIRED)
    Q_PROPERTY(pw::RectItem* purchasedOverlay MEMBER _purchasedOverlay REQUIRED)
    Q_MOC_INCLUDE("Scripts/Gameplay/Presentation/Bird/SkimmoSkeletonSkin.h")
    Q_MOC_INCLUDE("Scripts/UI/Timers/TimeRemainingDisplay.h")

protected:
    bool IsOnOffer() const override;
    void UpdateAvailability() override;
    void OnProductCredited() override;
    virtual bool HasEnded() const = 0;

    void SetupBird(const Bird& bird);
    /// The zero date stands for an offer without an end.
    void CountDownTo(DateTime endDate);
    /// Leaves for the egg that was granted, `pause` seconds after the player's bar has finished counting.
    Task<> OpenEgg(BrainCloudTransactionDetails details, float pause);

    bool _isPurchased = false;

private:
    Routine DealExpireCheckRoutine(DateTime endDate);

    Ref<SkimmoSkeletonSkin> _birdSkeletonSkin;
    Ref<TimeRemainingDisplay> _timeRemainingDisplay;
    Ref<RectItem> _purchasedOverlay;
};

/// A daily deal.
class MagicEggPurchaseButton : public DealPurchaseButton {
    Q_OBJECT
    /// Its argument is the rarity.
    Q_PROPERTY(pw::Label* bannerText MEMBER _bannerText REQUIRED)
    /// These two have the variable "set".
    Q_PROPERTY(pw::Label* bodyPartText MEMBER _bodyPartText REQUIRED)
    Q_PROPERTY(pw::Label* wingPartText MEMBER _wingPartText REQUIRED)
    Q_PROPERTY(pw::Label* moreText MEMBER _moreText REQUIRED)
    Q_PROPERTY(pw::Graphic* bannerImage MEMBER _bannerImage REQUIRED)
    Q_PROPERTY(pw::Graphic* backgroundImage MEMBER _backgroundImage REQUIRED)
    Q_PROPERTY(pw::Graphic* halftoneImage MEMBER _halftoneImage REQUIRED)
    Q_PROPERTY(pw::Image* eggImage MEMBER _eggImage REQUIRED)
    Q_PROPERTY(QString rareEggSprite MEMBER _rareEggSprite REQUIRED)
    Q_PROPERTY(QString epicEggSprite MEMBER _epicEggSprite REQUIRED)

public:
    /// Once, on an active button. Throws for a deal that is neither Rare nor Epic.
    void Setup(const DailyDeal& deal);

private:
    bool HasEnded() const override { return _dailyDeal.IsExpired(); }
    void OnPurchaseSuccess(const BrainCloudTransactionDetails& details) override;
    void ApplyStyle();

    Ref<Label> _bannerText, _bodyPartText, _wingPartText, _moreText;
    Ref<Graphic> _bannerImage, _backgroundImage, _halftoneImage;
    Ref<Image> _eggImage;
    String _rareEggSprite, _epicEggSprite;
    DailyDeal _dailyDeal;
};

/// A promotion's bundle. A tap opens its details, where it is bought.
class LegendaryDealPurchaseButton : public DealPurchaseButton {
    Q_OBJECT
    Q_PROPERTY(pw::Label* setIdText MEMBER _setIdText REQUIRED)
    /// Its parent is the badge, which a bundle without Bux hides.
    Q_PROPERTY(pw::Label* buxAmountText MEMBER _buxAmountText REQUIRED)
    /// It has the variable "qty".
    Q_PROPERTY(pw::Label* numberOfTraitsText MEMBER _numberOfTraitsText REQUIRED)
    /// Unset for the view inside the popup.
    Q_PROPERTY(QString dealDetailsPopup MEMBER _dealDetailsPopup)

public:
    /// Once, on an active button. It hides itself if the store does not know the bundle.
    void Setup(const BrainCloudPromotion& promotion);
    void Purchase() { PurchaseItemAsync(); }

private:
    bool HasEnded() const override { return !_promotion.IsActive(); }
    void OnTapped() override;
    void OnPurchaseSuccess(const BrainCloudTransactionDetails& details) override;
    Task<> CloseDetailsAndOpenEgg(BrainCloudTransactionDetails details);
    void SetBuxAmount();
    void ShowBird(const Bird& bird);

    Ref<Label> _setIdText, _buxAmountText, _numberOfTraitsText;
    Template _dealDetailsPopup;
    BrainCloudPromotion _promotion;
};

} // namespace pw
