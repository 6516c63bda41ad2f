#pragma once

#include "Scripts/DataManagement/Items/ItemCatalog.h"
#include "Scripts/UI/Shop/InAppPurchaseButton.h"

namespace pw {

/// Sells one item of the backend's catalogue, for Bux. The price label has the price as its argument.
class BuxInAppPurchaseButton : public InAppPurchaseButton {
    Q_OBJECT

protected:
    void RefreshProductData() override;
    void UpdatePrice() override;
    Task<> PurchaseItemAsync() override;
    bool IsOnOffer() const override;

    /// The screen is free again, and the item in the inventory.
    virtual void OnPurchaseSuccess() = 0;

    std::optional<ItemCatalogItemDefinition> ItemDefinition;

private:
    void OnPurchaseFailed(const std::exception& error);
};

/// An egg: asks first, and afterwards offers another or the way to the hatchery.
class NormalEggPurchaseButton : public BuxInAppPurchaseButton {
    Q_OBJECT
    /// A `PartRarity`.
    Q_PROPERTY(int rarity MEMBER _rarity)
    /// These get the rarity as their argument.
    Q_PROPERTY(pw::Label* nameText MEMBER _nameText REQUIRED)
    Q_PROPERTY(pw::Label* promiseText MEMBER _promiseText REQUIRED)

private:
    void OnCreated() override;
    void OnTapped() override { OnBuyMoreButtonClicked(); }
    void OnPurchaseSuccess() override;
    void OnBuyMoreButtonClicked();
    void PurchaseItem() { PurchaseItemAsync(); }
    void OnHatcheryButtonClicked();
    /// For a dialog's button, which may outlive this one.
    std::function<void()> Callback(void (NormalEggPurchaseButton::*method)());

    int _rarity = 0;
    Ref<Label> _nameText;
    Ref<Label> _promiseText;
};

} // namespace pw
