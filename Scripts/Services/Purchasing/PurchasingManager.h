#pragma once

#include "Scripts/Framework/Singletons/SingletonComponent.h"
#include "Scripts/Services/Purchasing/BackendPurchaseService.h"
#include "Scripts/Services/Purchasing/BrainCloudPromotion.h"
#include "Scripts/Services/Purchasing/DailyDeal.h"
#include "Scripts/Services/Purchasing/InAppPurchaseDetails.h"
#include "Scripts/Services/Purchasing/StoreInAppPurchasesHandler.h"

namespace pw {

class BrainCloudResponse;

/// What can be bought for money, and the buying of it. It starts whenever the session signs in, and starts over when
/// the account changes. A launch that skips the menus has none. See docs/store.md.
class PurchasingManager : public SingletonComponent<PurchasingManager> {
    Q_OBJECT

public:
    static constexpr const char* STORE_ID_ANDROID = "googlePlay";
    static constexpr const char* STORE_ID_APPLE = "itunes";
    static constexpr const char* STORE_ID_DEFAULT = STORE_ID_ANDROID;

    /// Products, deals and promotions have been loaded.
    static inline Event<> StoreInitializedEvent;
    /// These two are also raised for a deferred or restored purchase.
    static inline Event<const InAppPurchaseDetails&> ItemPurchaseCompletedEvent;
    static inline Event<const InAppPurchaseDetails&> ItemPurchaseFailedEvent;

    static std::string GetStoreId();

    // Every load replaces these, so copy a record rather than point to it.
    static const std::vector<SkimmoProduct>& AllSkimmoProducts() { return s_allSkimmoProducts; }
    static const std::vector<BrainCloudPromotion>& AllEligiblePromotions() { return s_allEligiblePromotions; }
    static const std::vector<DailyDeal>& DailyDeals() { return s_dailyDeals; }
    static pw::PiggyBank PiggyBank() { return s_piggyBank; }
    const std::vector<BrainCloudProduct>& AllBrainCloudProducts() const { return _allBrainCloudProducts; }

    static std::optional<SkimmoProduct> GetProductWithItemId(std::string_view itemId);
    static std::optional<SkimmoProduct> GetProductWithStoreId(std::string_view storeId);
    /// Takes the item id.
    static bool HasPurchasedProduct(std::string_view productId);

    /// Joins a start that is under way. Fails only if there is no session; a store that does not start is logged.
    Task<> InitializeAsync();
    bool IsInitialized() const { return _purchasingHandler && _purchasingHandler->IsInitialized(); }
    bool CanMakePurchases() const { return IsInitialized() && _purchasingHandler->CanMakePayments; }

    /// Takes the product's `StoreSpecificId`. On success the Bux, premium, aviary, inventory, deals and piggy bank are
    /// up to date. It ends in `TaskCancelled` when the player cancels or the payment is deferred, and fails with a
    /// `StorePurchasingException` when the store refuses.
    Task<std::vector<BrainCloudTransactionDetails>> PurchaseAsync(std::string productId);

    /// Reloads the deals, the purchased ids and the piggy bank.
    Task<> GetPrivatePurchasingData();
    Task<> RefreshDailyDeals();
    /// Keeps the promotions held unless there are new ones.
    Task<std::vector<BrainCloudPromotion>> GetEligiblePromotions();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    static void ParseDailyDeals(const std::optional<Json>& deals);
    static void ParsePurchasedItems(const BrainCloudResponse& response);
    static void ParsePiggyBank(const BrainCloudResponse& response);

    void Initialize();
    void ValidateInitialization(const std::string& callerName) const;
    void Reset();
    Task<> LoadStore();
    Task<std::vector<BrainCloudProduct>> GetProductsFromBackend(std::string storeId, std::string currency);
    Task<> SetupPurchasingHandler(std::string storeId);
    Task<> ReloadAfterPurchase();

    void OnSessionStatusChanged();
    void OnBackendPurchaseCompleted(const std::string& productId);
    void OnBackendPurchaseFailed(const std::string& productId);

    static inline std::vector<std::string> s_purchasedItemIds;
    static inline std::vector<SkimmoProduct> s_allSkimmoProducts;
    static inline std::vector<BrainCloudPromotion> s_allEligiblePromotions;
    static inline std::vector<DailyDeal> s_dailyDeals;
    static inline pw::PiggyBank s_piggyBank;

    Ref<BackendClient> _brainCloudWrapper;
    /// Whose data is held.
    std::string _accountId;
    std::unique_ptr<BackendPurchaseService> _purchaseService;
    std::unique_ptr<StoreInAppPurchasesHandler> _purchasingHandler;
    std::vector<BrainCloudProduct> _allBrainCloudProducts;
    Task<> _loading;
    Task<> _reloading;
};

} // namespace pw
