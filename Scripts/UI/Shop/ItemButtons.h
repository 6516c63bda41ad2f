/*
 * Declares the store items that need little beyond the cash button: each overrides a few of its
 * hooks and adds its own labels or overlays. The overrides are mostly private, as they are reached
 * through the base class's virtual calls.
 */
#pragma once

#include "Scripts/UI/Shop/CashInAppPurchaseButton.h"

namespace pw {

// A pack of Bux for money. The amount on its label is read from the product and not set by hand in
// the view.
class BuxPackPurchaseButton : public CashInAppPurchaseButton {
    Q_OBJECT
    Q_PROPERTY(pw::Label* buxRewardAmountLocalization MEMBER _buxRewardAmountLocalization REQUIRED)

public:
    // The next RefreshProductData overwrites an amount that is set from outside.
    void SetBuxRewardAmount(int amount) { _buxRewardAmountLocalization->SetArguments(amount); }

private:
    void RefreshProductData() override;

    Ref<Label> _buxRewardAmountLocalization;
};

/// Premium. It shows as owned for as long as the account has it.
class AdRemovalPurchaseButton : public CashInAppPurchaseButton {
    Q_OBJECT
    Q_PROPERTY(pw::RectItem* tvImage MEMBER _tvImage REQUIRED)
    Q_PROPERTY(pw::RectItem* purchasedOverlay MEMBER _purchasedOverlay REQUIRED)

    void OnCreated() override;
    // Adds to the store's conditions that the account must not have premium yet.
    bool IsOnOffer() const override;
    void UpdateAvailability() override;

    Ref<RectItem> _tvImage;
    Ref<RectItem> _purchasedOverlay;
};

/// More places in the aviary.
class BirdieSpacePurchaseButton : public CashInAppPurchaseButton {
    Q_OBJECT
    Q_PROPERTY(pw::Label* quantityDescriptionTextLocalization MEMBER _quantityDescriptionTextLocalization REQUIRED)

    void RefreshProductData() override;
    void OnPurchaseSuccess(const BrainCloudTransactionDetails& details) override;

    Ref<Label> _quantityDescriptionTextLocalization;
};

/// The Bux that finished holes have put by. An empty one is not on offer.
class PiggyBankPurchaseButton : public CashInAppPurchaseButton {
    Q_OBJECT
    Q_PROPERTY(pw::Label* bankBalanceTextLocalization MEMBER _bankBalanceTextLocalization REQUIRED)

    void OnEnabled() override;
    void OnDisabled() override;
    bool IsOnOffer() const override;
    void UpdateAvailability() override;
    // Redraws from the balance already held, without a request.
    void OnPurchaseSuccess(const BrainCloudTransactionDetails&) override { UpdateAvailability(); }
    // Asks the backend again, because a credit can arrive without a purchase having been started
    // here.
    void OnProductCredited() override { RefreshPiggyBankBalance(); }
    Task<> RefreshPiggyBankBalance();

    Ref<Label> _bankBalanceTextLocalization;
};

} // namespace pw
