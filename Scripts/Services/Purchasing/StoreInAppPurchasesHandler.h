#pragma once

#include "Platform/Services/Store/TestStore.h"

#include <set>

namespace pw {

class BackendPurchaseService;

/// The game's side of the store. A transaction stays open there until the backend has credited it.
class StoreInAppPurchasesHandler : public Mortal {
public:
    /// The product, and whether its payment is now deferred.
    static inline Event<const StoreProduct&, bool> ProductPaymentDeferredStatusChanged;

    /// Takes the product's `StoreSpecificId`.
    static bool IsProductDeferred(const std::string& productId) { return s_deferredProducts.contains(productId); }

    StoreInAppPurchasesHandler(std::string storeId, BackendPurchaseService& purchaseService,
                               std::vector<ProductDefinition> definitions);
    ~StoreInAppPurchasesHandler();

    bool CanMakePayments = false;

    /// Starts the store, once.
    Task<> InitializeAsync();
    bool IsInitialized() const { return _initializationTask && _initializationTask->IsCompletedSuccessfully(); }
    const TestStore& ProductCollection() const { return _controller; }

    /// Submits whatever was paid for and not credited.
    Task<> RestoreTransactionsAsync();
    /// Takes either of the product's ids. Yields the receipt, which is empty if the payment was deferred. Throws at
    /// once while another purchase is in flight, and for an unknown product.
    Task<std::string> PurchaseAsync(const std::string& productId);

private:
    struct Purchase {
        std::string ProductId;
        TaskSource<std::string> Receipt;
    };

    Task<> StartStore();
    void CheckForDeferredProducts();
    void SetDeferredProductStatus(const std::string& productId, bool isDeferred);
    /// Ends the purchase in flight if it is of that product, and gives the means to answer it.
    std::optional<TaskSource<std::string>> TakePurchaseOf(const StoreProduct& product);
    Task<> SubmitInBackground(std::string productId, std::string receipt);

    void ProcessPurchase(const StoreProduct& product, const std::string& transactionId, const std::string& receipt);
    void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& failure);
    void OnDeferredPurchased(const StoreProduct& product);
    void OnBackendPurchaseCompleted(const std::string& productId);
    void OnBackendPurchaseFailed(const std::string& productId);

    static inline std::set<std::string> s_deferredProducts;

    std::string _storeId;
    Ref<BackendPurchaseService> _purchaseService;
    std::vector<ProductDefinition> _definitions;
    TestStore _controller;
    std::optional<Task<>> _initializationTask;
    std::optional<Purchase> _currentPurchase;
};

} // namespace pw
