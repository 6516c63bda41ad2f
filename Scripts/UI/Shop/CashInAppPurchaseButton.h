#pragma once

#include "Scripts/Services/Purchasing/BrainCloudProduct.h"
#include "Scripts/Services/Purchasing/BrainCloudTransactionDetails.h"
#include "Scripts/UI/Shop/InAppPurchaseButton.h"

namespace pw {

/// Sells one product of the store, for money.
class CashInAppPurchaseButton : public InAppPurchaseButton {
    Q_OBJECT
    /// Shown while the store holds the payment as deferred.
    Q_PROPERTY(pw::RectItem* paymentPendingGameObject MEMBER _paymentPendingGameObject REQUIRED)

public:
    /// False without a purchasing manager too.
    static bool CanMakePurchases();

protected:
    void OnCreated() override;
    void RefreshProductData() override;
    void UpdatePrice() override;
    Task<> PurchaseItemAsync() override;
    bool IsOnOffer() const override;
    void UpdateAvailability() override;

    /// The screen is free again, and the account up to date.
    virtual void OnPurchaseSuccess(const BrainCloudTransactionDetails& /*details*/) {}
    /// The backend has credited this product, which may have been paid for long ago.
    virtual void OnProductCredited() {}

    std::optional<pw::SkimmoProduct> SkimmoProduct;

private:
    const StoreProduct* StoreProductData() const;
    bool IsPaymentDeferred() const;
    void OnStoreInitialized();
    void OnProductPaymentDeferredStatusChanged(const StoreProduct& product, bool isDeferred);
    void OnPurchaseFailed(const std::exception& error);

    Ref<RectItem> _paymentPendingGameObject;
};

} // namespace pw
