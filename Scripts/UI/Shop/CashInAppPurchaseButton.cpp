/*
 * Sells store products for money and follows what the store and the backend report about them. The
 * product is looked up by ItemId once purchases are possible, and price, pending notice and
 * availability are all read from that one SkimmoProduct. A purchase holds the screen while the
 * store works, then searches the returned transactions for this item. Apart from that, static
 * events tell the button of a credited product or a deferred payment, even when no purchase was
 * started here.
 */
#include "Scripts/UI/Shop/CashInAppPurchaseButton.h"

#include "Platform/Core/Log.h"
#include "Scripts/Services/Purchasing/PurchasingManager.h"

namespace pw {

PW_QML_BASE(CashInAppPurchaseButton)

bool CashInAppPurchaseButton::CanMakePurchases() {
    const auto manager = PurchasingManager::TryGetSingleton();
    return manager && manager->CanMakePurchases();
}

void CashInAppPurchaseButton::OnCreated() {
    InAppPurchaseButton::OnCreated();
    PurchasingManager::StoreInitializedEvent.Subscribe(this, &CashInAppPurchaseButton::OnStoreInitialized);
    PurchasingManager::ItemPurchaseCompletedEvent.Subscribe(this, [this](const InAppPurchaseDetails& purchase) {
        // The event is shared by all products, so each button picks out its own.
        if (purchase.productId == ItemId)
            OnProductCredited();
    });
    StoreInAppPurchasesHandler::ProductPaymentDeferredStatusChanged.Subscribe(
        this, &CashInAppPurchaseButton::OnProductPaymentDeferredStatusChanged);
}

void CashInAppPurchaseButton::OnStoreInitialized() {
    // The lookup has to come first, because UpdateAvailability judges by the product that it
    // finds.
    RefreshProductData();
    UpdateAvailability();
}

void CashInAppPurchaseButton::RefreshProductData() {
    // Returning here keeps an earlier SkimmoProduct. OnStoreInitialized repeats the lookup once
    // the store is ready.
    if (!CanMakePurchases() || ItemId.empty())
        return;
    SkimmoProduct = PurchasingManager::GetProductWithItemId(ItemId);
    if (!SkimmoProduct)
        Log::Warning("Failed to find product data with ItemId '{0}'.", std::string(ItemId));
    else if (!StoreProductData())
        Log::Warning("The store product of ItemId '{0}' is missing.", std::string(ItemId));
    UpdatePrice();
}

void CashInAppPurchaseButton::UpdatePrice() {
    if (const StoreProduct* product = StoreProductData())
        _currentPriceText->SetText(product->LocalizedPriceString);
}

const StoreProduct* CashInAppPurchaseButton::StoreProductData() const {
    // Null if either the product or its store data is missing, so callers have one pointer to
    // test. RefreshProductData replaces SkimmoProduct, so fetch the pointer afresh rather than
    // keep it.
    return SkimmoProduct && SkimmoProduct->StoreProductData ? &*SkimmoProduct->StoreProductData : nullptr;
}

bool CashInAppPurchaseButton::IsPaymentDeferred() const {
    const StoreProduct* product = StoreProductData();
    return product && StoreInAppPurchasesHandler::IsProductDeferred(product->Definition.StoreSpecificId);
}

bool CashInAppPurchaseButton::IsOnOffer() const {
    return CanMakePurchases() && StoreProductData() && !IsPaymentDeferred();
}

void CashInAppPurchaseButton::UpdateAvailability() {
    InAppPurchaseButton::UpdateAvailability();
    _paymentPendingGameObject->SetActive(IsPaymentDeferred());
}

void CashInAppPurchaseButton::OnProductPaymentDeferredStatusChanged(const StoreProduct& product, bool) {
    // The event is matched by Definition.Id, while IsPaymentDeferred asks the store by
    // StoreSpecificId.
    if (product.Definition.Id == ItemId)
        UpdateAvailability();
}

Task<> CashInAppPurchaseButton::PurchaseItemAsync() {
    // An offer can end while the device sleeps, before the button has heard of it.
    if (!IsOnOffer())
        co_return UpdateAvailability();
    OnPrePurchaseItem();

    std::vector<BrainCloudTransactionDetails> transactions;
    try {
        // StoreProductData cannot be null here, as IsOnOffer has just tested it.
        const auto purchase =
            PurchasingManager::Singleton()->PurchaseAsync(StoreProductData()->Definition.StoreSpecificId);
        transactions = co_await purchase;
    } catch (const TaskCancelled&) {
        co_return ReleaseScreen();
    } catch (const std::exception& error) {
        co_return OnPurchaseFailed(error);
    }

    ReleaseScreen();
    // Both conditions count: a transaction for this item with Processed false is passed over.
    // Without a match the screen is still released, but OnPurchaseSuccess does not run.
    const auto bought = std::ranges::find_if(
        transactions, [this](const auto& details) { return details.ItemId == ItemId && details.Processed; });
    if (bought == transactions.end())
        Log::Error("No transaction details matched item ID '{0}'.", std::string(ItemId));
    else
        OnPurchaseSuccess(*bought);
}

void CashInAppPurchaseButton::OnPurchaseFailed(const std::exception& error) {
    Log::Exception(error);
    ReleaseScreen();
    // The attempt may have changed the state, for instance to a deferred payment, so the button is
    // judged anew.
    UpdateAvailability();
    ShowError(error);
}

} // namespace pw

#include "moc_CashInAppPurchaseButton.cpp"
