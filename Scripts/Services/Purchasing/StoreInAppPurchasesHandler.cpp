/*
 * Turns the store's callbacks into the answer to one awaited purchase, and keeps a shared set of
 * products whose payment is deferred. PurchaseAsync records the purchase in flight and returns a
 * task; a delivery, failure or deferral of that product then takes the record and answers the
 * task. A delivery that no one waits for is submitted to the backend from here. The store is told
 * to confirm a transaction only when the purchase service reports it completed.
 * RestoreTransactionsAsync does nothing until CanMakePayments is set, which StartStore does once
 * the store has started.
 */
#include "Scripts/Services/Purchasing/StoreInAppPurchasesHandler.h"

#include "Platform/Core/Log.h"
#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"
#include "Scripts/Infrastructure/Errors/LocalizedErrorStrings.h"
#include "Scripts/Services/Purchasing/BackendPurchaseService.h"
#include "Scripts/Services/Purchasing/StorePurchasingException.h"

namespace pw {

using ExceptionExtensions::WithLocalizedString;

StoreInAppPurchasesHandler::StoreInAppPurchasesHandler(std::string storeId, BackendPurchaseService& purchaseService,
                                                       std::vector<ProductDefinition> definitions)
    : _storeId(std::move(storeId)),
      _purchaseService(&purchaseService),
      _definitions(std::move(definitions)),
      _controller(purchaseService.Backend) {
    using Self = StoreInAppPurchasesHandler;
    purchaseService.PurchaseCompleted.Subscribe(this, &Self::OnBackendPurchaseCompleted);
    purchaseService.PurchaseFailed.Subscribe(this, &Self::OnBackendPurchaseFailed);
    _controller.Delivered.Subscribe(this, &Self::ProcessPurchase);
    _controller.Deferred.Subscribe(this, &Self::OnDeferredPurchased);
    _controller.Failed.Subscribe(this, &Self::OnPurchaseFailed);
}

StoreInAppPurchasesHandler::~StoreInAppPurchasesHandler() {
    EndLife();
    // The set is static and outlives this object, so without this the next handler would begin
    // with this one's products. No status event is raised for them.
    s_deferredProducts.clear();
}

Task<> StoreInAppPurchasesHandler::InitializeAsync() {
    // The task is kept even if it fails, so a later call gets the same failure instead of a second
    // start.
    if (!_initializationTask)
        _initializationTask = StartStore();
    return *_initializationTask;
}

Task<> StoreInAppPurchasesHandler::StartStore() {
    try {
        const Task<> starting = _controller.Start(_definitions);
        co_await starting;
    } catch (const StoreUnavailableException& error) {
        // Keeps the type and adds context. CanMakePayments stays false after this or any other
        // exception.
        throw StoreUnavailableException(fmt::format("Failed to initialize Store IAP: {0}", error.what()));
    }
    Log::Info("Initialized Store IAP...");
    CanMakePayments = true;
    CheckForDeferredProducts();
}

void StoreInAppPurchasesHandler::CheckForDeferredProducts() {
    for (const StoreProduct& product : _controller.Products()) {
        const ProductDefinition& ids = product.Definition;
        const bool isDeferred = _controller.IsDeferred(product);
        if (isDeferred)
            Log::Info("Found deferred purchase for product '{0}' ('{1}')", ids.Id, ids.StoreSpecificId);
        // Called for products that are not deferred too, so that a mark the store no longer bears
        // out is dropped.
        SetDeferredProductStatus(ids.StoreSpecificId, isDeferred);
    }
}

Task<> StoreInAppPurchasesHandler::RestoreTransactionsAsync() {
    if (!CanMakePayments) {
        Log::Warning("User cannot make purchases; skipping transaction restoration.");
        co_return;
    }
    co_await _controller.Restore();
    Log::Info("Successfully restored the player's transactions.");
}

Task<std::string> StoreInAppPurchasesHandler::PurchaseAsync(const std::string& productId) {
    if (_currentPurchase) {
        throw WithLocalizedString(InvalidOperationException("A purchase is already in progress."),
                                  LocalizedErrorStrings::ERROR_EXISTING_PURCHASE_PENDING);
    }
    // The store's own id is tried first and wins if the text also happens to be another product's
    // id.
    const StoreProduct* product = _controller.WithStoreSpecificId(productId);
    if (!product)
        product = _controller.WithId(productId);
    if (!product) {
        throw WithLocalizedString(InvalidOperationException("No matching SKU could be found for product ID '" +
                                                            productId + "'. Check the BrainCloud dashboard."),
                                  LocalizedErrorStrings::ERROR_PRODUCT_UNAVAILABLE);
    }

    // Held under the store's id whichever id the caller gave, because TakePurchaseOf compares that
    // one. The record and its task must exist before the store is asked: an answer given during
    // Purchase empties _currentPurchase, and the task could no longer be fetched from it.
    _currentPurchase = Purchase{product->Definition.StoreSpecificId, {}};
    const Task<std::string> receipt = _currentPurchase->Receipt.GetTask();
    _controller.Purchase(*product);
    return receipt;
}

// With a purchase of "a" in flight, an event for "b" gets nothing and "a" goes on waiting. On a
// match the slot is emptied before the caller answers, so code that runs on the answer can begin
// another purchase.
std::optional<TaskSource<std::string>> StoreInAppPurchasesHandler::TakePurchaseOf(const StoreProduct& product) {
    if (!_currentPurchase || _currentPurchase->ProductId != product.Definition.StoreSpecificId)
        return std::nullopt;
    return std::exchange(_currentPurchase, std::nullopt)->Receipt;
}

void StoreInAppPurchasesHandler::ProcessPurchase(const StoreProduct& product, const std::string& transactionId,
                                                 const std::string& receipt) {
    Log::Info("Processing purchase: {0}", transactionId);
    // A receipt that is awaited goes to the caller and is not submitted here. The other branch
    // serves, for example, a deferred payment that goes through later: OnDeferredPurchased has
    // already ended that purchase.
    if (const auto purchase = TakePurchaseOf(product))
        purchase->SetResult(receipt);
    else
        SubmitInBackground(product.Definition.StoreSpecificId, receipt);
}

// The strings are taken by value because the coroutine can outlast the call. ProcessPurchase drops
// the task, so a failure has to be caught and logged here or it would go unnoticed.
Task<> StoreInAppPurchasesHandler::SubmitInBackground(std::string productId, std::string receipt) {
    try {
        const auto submitting = _purchaseService->SubmitPurchaseAsync(_storeId, productId, receipt);
        co_await submitting;
    } catch (const std::exception& error) {
        Log::Warning("The purchase of '{0}' stays open until the next sign-in. {1}", productId, error.what());
    }
}

void StoreInAppPurchasesHandler::OnPurchaseFailed(const StoreProduct& product,
                                                  const PurchaseFailureDescription& failure) {
    // Done before the early return, so it also applies to a failure that no one awaits.
    // ExistingPurchasePending marks the product as deferred; every other reason clears the mark.
    SetDeferredProductStatus(product.Definition.StoreSpecificId,
                             failure.Reason == PurchaseFailureReason::ExistingPurchasePending);
    const auto purchase = TakePurchaseOf(product);
    if (!purchase)
        return;
    // Cancelling is reported as a cancelled task, so callers can tell the player's choice from a
    // refusal by the store.
    if (failure.Reason == PurchaseFailureReason::UserCancelled)
        purchase->SetException(std::make_exception_ptr(TaskCancelled()));
    else
        purchase->SetException(StorePurchasingException(product, failure));
}

void StoreInAppPurchasesHandler::OnDeferredPurchased(const StoreProduct& product) {
    Log::Info("Product purchase for item '{0}' was deferred.", product.Definition.Id);
    SetDeferredProductStatus(product.Definition.StoreSpecificId, true);
    // Answering with an empty receipt also frees the slot, so a payment that may take long does
    // not block other purchases.
    if (const auto purchase = TakePurchaseOf(product))
        purchase->SetResult("");
}

void StoreInAppPurchasesHandler::OnBackendPurchaseCompleted(const std::string& productId) {
    if (const StoreProduct* product = _controller.WithStoreSpecificId(productId))
        _controller.Confirm(*product);
    SetDeferredProductStatus(productId, false);
}

// The transaction is not confirmed here, so it stays open in the store; only the deferred mark
// goes.
void StoreInAppPurchasesHandler::OnBackendPurchaseFailed(const std::string& productId) {
    SetDeferredProductStatus(productId, false);
}

void StoreInAppPurchasesHandler::SetDeferredProductStatus(const std::string& productId, bool isDeferred) {
    const StoreProduct* product = _controller.WithStoreSpecificId(productId);
    // Unknown products and unchanged states end here, so two deferrals in a row raise one event.
    // The set is updated before the event, and a listener that asks IsProductDeferred sees the new
    // state.
    if (!product || IsProductDeferred(productId) == isDeferred)
        return;
    if (isDeferred)
        s_deferredProducts.insert(productId);
    else
        s_deferredProducts.erase(productId);
    LogExceptions([&] { ProductPaymentDeferredStatusChanged.Raise(*product, isDeferred); });
}

} // namespace pw
