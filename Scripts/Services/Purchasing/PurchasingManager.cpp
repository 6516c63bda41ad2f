/*
 * Loads the shop for the signed-in account and carries out purchases. A change of session status
 * leads to InitializeAsync, which starts LoadStore: catalogue, pairing with the store, restoring,
 * private data, promotions. The results lie in static lists that the lookups read, and Reset
 * empties them when the account changes. PurchaseAsync takes the payment, submits the receipt and
 * waits for the reload that its completion started.
 */
#include "Scripts/Services/Purchasing/PurchasingManager.h"

#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"

namespace pw {

PW_QML_TYPE(PurchasingManager)

namespace {

using Session = BrainCloudClientSessionManager;

// Keeps what can be registered with the store: products with an item id, a store id, and an item
// id not used before. Of the item ids "a", "" and "a", the first is kept and the other two are
// logged.
std::vector<ProductDefinition> DefinitionsOf(const std::vector<BrainCloudProduct>& catalogue) {
    std::vector<ProductDefinition> definitions;
    for (const BrainCloudProduct& product : catalogue) {
        if (product.ItemId.empty())
            Log::Warning("Failed to add product! ItemId is null/empty");
        else if (product.PriceData.ID.empty())
            Log::Warning("Failed to add product '{0}'! Store-specific ID is null/empty", product.ItemId);
        else if (std::ranges::count(definitions, product.ItemId, &ProductDefinition::Id) > 0)
            Log::Warning("Duplicate definition for id '{0}'", product.ItemId);
        else
            definitions.push_back({product.ItemId, product.PriceData.ID, product.Type});
    }
    return definitions;
}

} // namespace

std::string PurchasingManager::GetStoreId() {
#ifdef Q_OS_IOS
    return STORE_ID_APPLE;
#else
    return STORE_ID_DEFAULT;
#endif
}

std::optional<SkimmoProduct> PurchasingManager::GetProductWithItemId(std::string_view itemId) {
    // The caller gets a copy, which outlives a Reset of the list.
    for (const SkimmoProduct& product : s_allSkimmoProducts) {
        if (product.BrainCloudProductData.ItemId == itemId)
            return product;
    }
    return std::nullopt;
}

std::optional<SkimmoProduct> PurchasingManager::GetProductWithStoreId(std::string_view storeId) {
    for (const SkimmoProduct& product : s_allSkimmoProducts) {
        // A product that the store does not know has no store data to compare, and is never found
        // this way.
        if (product.StoreProductData && product.StoreProductData->Definition.StoreSpecificId == storeId)
            return product;
    }
    return std::nullopt;
}

bool PurchasingManager::HasPurchasedProduct(std::string_view productId) {
    // Answers from the list last loaded, so it is false for every product until the private data
    // has been read.
    return std::ranges::count(s_purchasedItemIds, productId) > 0;
}

void PurchasingManager::OnEnabled() {
    if (const auto session = SessionManager::TryGetSingleton<Session>())
        session->SessionStatusChangedEvent.Subscribe(this, &PurchasingManager::OnSessionStatusChanged);
}

void PurchasingManager::OnDisabled() {
    if (const auto session = SessionManager::TryGetSingleton<Session>())
        session->SessionStatusChangedEvent.Unsubscribe(this);
}

void PurchasingManager::OnDestroyed() {
    // A second instance never starts, and must leave the first one's lists alone.
    if (_purchaseService)
        Reset();
}

void PurchasingManager::OnSessionStatusChanged() {
    const Ref<Session> session = Session::Singleton();
    // Compared before the sign-in check, so that one player's shop is gone even while the next is
    // not yet authenticated.
    if (session->BC->GetStoredProfileId() != _accountId)
        Reset();
    if (!session->IsAuthenticated())
        return;
    // A load still under way is left alone, because it does its own restoring. Once it is over, a
    // new sign-in only restores.
    if (!IsInitialized())
        InitializeAsync();
    else if (_loading.IsCompleted())
        _purchasingHandler->RestoreTransactionsAsync();
}

void PurchasingManager::Reset() {
    // The load works with the objects released below, so it is cancelled before they go.
    _loading.Cancel();
    // The handler was built on the purchase service, so it goes first.
    _purchasingHandler.reset();
    _purchaseService.reset();
    _allBrainCloudProducts.clear();
    s_allSkimmoProducts.clear();
    s_allEligiblePromotions.clear();
    s_dailyDeals.clear();
    s_purchasedItemIds.clear();
    s_piggyBank = {};
}

Task<> PurchasingManager::InitializeAsync() {
    // Starts a load only when none is running and none has been set up. Other callers join the one
    // under way, or return at once when it is over.
    if (_loading.IsCompleted() && !IsInitialized()) {
        Initialize();
        _loading = LoadStore();
    }
    // A copy of the task, since a Reset followed by a new load may replace the member during the
    // wait.
    const Task<> loading = _loading;
    if (!loading.IsCompleted())
        co_await loading;
}

void PurchasingManager::Initialize() {
    const auto session = SessionManager::TryGetSingleton<Session>();
    if (!session || !session->BC) {
        throw MissingReferenceException(
            "Cannot initialize PurchasingManager; no BrainCloudWrapper instance was found!");
    }
    _brainCloudWrapper = session->BC;
    // Remembered so that OnSessionStatusChanged can tell when another player has signed in.
    _accountId = _brainCloudWrapper->GetStoredProfileId();
    _purchaseService = std::make_unique<BackendPurchaseService>(_brainCloudWrapper);
    // Subscribed before the handler exists, so that purchases restored during setup are heard too.
    _purchaseService->PurchaseCompleted.Subscribe(this, &PurchasingManager::OnBackendPurchaseCompleted);
    _purchaseService->PurchaseFailed.Subscribe(this, &PurchasingManager::OnBackendPurchaseFailed);
}

void PurchasingManager::ValidateInitialization(const std::string& callerName) const {
    if (!IsInitialized()) {
        throw InvalidOperationException("Cannot perform " + callerName +
                                        " before PurchasingManager has been initialized.");
    }
}

// A store that is off or out of reach is no fault of the game's.
Task<> PurchasingManager::LoadStore() {
    try {
        // The catalogue comes first because both the handler and the promotions are built from it.
        const auto listing = GetProductsFromBackend(GetStoreId(), "USD");
        _allBrainCloudProducts = co_await listing;
        const Task<> settingUp = SetupPurchasingHandler(GetStoreId());
        co_await settingUp;
        co_await GetPrivatePurchasingData();
        co_await GetEligiblePromotions();
        // Reached only when no step has thrown. After a failure the event stays out, while what
        // earlier steps stored remains.
        StoreInitializedEvent.Raise();
    } catch (const StoreUnavailableException& error) {
        Log::Warning("{0}", error.what());
    } catch (const BrainCloudException& error) {
        if (error.ReasonCode == 0)
            Log::Exception(error);
        else
            Log::Warning("{0}", error.what());
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<std::vector<BrainCloudProduct>> PurchasingManager::GetProductsFromBackend(std::string storeId,
                                                                               std::string currency) {
    using Products = std::vector<BrainCloudProduct>;
    const auto call = _brainCloudWrapper->Call("store/inventory", {{"storeId", storeId}, {"userCurrency", currency}});
    const BackendReply reply = co_await call;
    // A refused listing gives an empty list instead of an exception, as does one that cannot be
    // parsed, so LoadStore goes on with an empty catalogue.
    if (!reply.IsSuccess()) {
        Log::Info("<color=#00ffff>Failed getting products | {0}  {1}  {2}</color>", reply.Status, reply.ReasonCode,
                  reply.Text);
        co_return Products();
    }
    try {
        const auto products = BrainCloudResponse(reply.Text).SelectTokenFromData<Products>("productInventory");
        DebugLog("<color=#00ff00>Success | {0}</color>", reply.Text);
        co_return products;
    } catch (const JsonException& error) {
        Log::Error("Failed to parse out products from response: {0}", error.what());
    }
    co_return Products();
}

// Pairing comes before restoring, so that a restored purchase is announced with its product.
Task<> PurchasingManager::SetupPurchasingHandler(std::string storeId) {
    _purchasingHandler =
        std::make_unique<StoreInAppPurchasesHandler>(storeId, *_purchaseService, DefinitionsOf(_allBrainCloudProducts));
    co_await _purchasingHandler->InitializeAsync();

    // Rebuilt from nothing, so that a repeated setup does not list products twice.
    s_allSkimmoProducts.clear();
    for (const BrainCloudProduct& product : _allBrainCloudProducts) {
        // The item id serves as key on both sides, because DefinitionsOf registers it as the
        // definition's id. A product that the store does not return is still listed, but without
        // store data. The store's product is copied, so the list does not lean on the handler's
        // collection.
        const StoreProduct* sold = _purchasingHandler->ProductCollection().WithId(product.ItemId);
        s_allSkimmoProducts.push_back({product, sold ? std::optional(*sold) : std::nullopt});
    }
    co_await _purchasingHandler->RestoreTransactionsAsync();
}

Task<> PurchasingManager::GetPrivatePurchasingData() {
    constexpr const char* caller = "GetPrivatePurchasingData";
    ValidateInitialization(caller);
    const auto call =
        Session::Expect(_brainCloudWrapper->Call("entity/singleton", {{"entityType", "private"}}), "", caller);
    const BrainCloudResponse response = co_await call;
    try {
        // Each part is stored as soon as it is read, so a failure in a later one leaves the
        // earlier ones updated. Parsing errors are rethrown as the exception type that the backend
        // calls use.
        ParseDailyDeals(response.TrySelectTokenFromData("data.daily_deals"));
        ParsePurchasedItems(response);
        ParsePiggyBank(response);
    } catch (const JsonException& error) {
        throw BrainCloudException(fmt::format("Failed to deserialize deals: {0}", error.what()), response, caller);
    }
}

Task<> PurchasingManager::RefreshDailyDeals() {
    constexpr const char* caller = "RefreshDailyDeals";
    const auto call =
        Session::Expect(_brainCloudWrapper->RunScript("client/RefreshDeal"), "Failed to refresh daily deals.", caller);
    const BrainCloudResponse response = co_await call;
    try {
        // Replaces the deals alone. The purchased items and the piggy bank stay as they were last
        // loaded.
        ParseDailyDeals(response.TrySelectTokenFromResponse("daily_deals"));
    } catch (const JsonException& error) {
        throw BrainCloudException(fmt::format("Failed to deserialize deals: {0}", error.what()), response, caller);
    }
}

void PurchasingManager::ParseDailyDeals(const std::optional<Json>& deals) {
    // The new list is complete before it is assigned, so a deal that cannot be read leaves the old
    // list standing. A reply without deals does the same.
    if (deals)
        s_dailyDeals = FromJson<std::vector<DailyDeal>>(*deals);
    else
        Log::Warning("No daily deals found!");
}

void PurchasingManager::ParsePurchasedItems(const BrainCloudResponse& response) {
    // A reply without the ids keeps those already held, and unlike the deals and the piggy bank it
    // logs no warning.
    if (auto ids = response.TrySelectTokenFromData<std::vector<std::string>>("data.purchased_items"))
        s_purchasedItemIds = std::move(*ids);
}

void PurchasingManager::ParsePiggyBank(const BrainCloudResponse& response) {
    if (const auto bank = response.TrySelectTokenFromData<pw::PiggyBank>("data.piggy_bank"))
        s_piggyBank = *bank;
    else
        Log::Warning("No piggy bank found!");
}

Task<std::vector<BrainCloudPromotion>> PurchasingManager::GetEligiblePromotions() {
    constexpr const char* caller = "GetEligiblePromotions";
    ValidateInitialization(caller);
    Log::Info("Fetching eligible promotions from BrainCloud...");
    const auto call =
        Session::Expect(_brainCloudWrapper->Call("store/promotions"), "Placeholder error message", caller);
    const BrainCloudResponse response = co_await call;
    const auto listed = response.TrySelectTokenFromData<std::vector<Json>>("promotions");
    // A missing list is an error, while an empty one is a normal answer.
    if (!listed)
        throw BrainCloudException("Response did not include token 'promotions'.", response, caller);

    std::vector<BrainCloudPromotion> promotions;
    for (const Json& promotion : *listed) {
        // Read throws for an entry that does not fit, which ends the fetch before the shared list
        // is touched.
        promotions.push_back(BrainCloudPromotion::Read(promotion, _allBrainCloudProducts));
        DebugLog("{0}", promotion.dump(2));
    }
    if (!promotions.empty())
        s_allEligiblePromotions = promotions;
    co_return promotions;
}

Task<std::vector<BrainCloudTransactionDetails>> PurchasingManager::PurchaseAsync(std::string productId) {
    ValidateInitialization("PurchaseAsync");
    const Task<std::string> paying = _purchasingHandler->PurchaseAsync(productId);
    const std::string receipt = co_await paying;
    // Without a receipt there is nothing to submit, and the caller sees a cancellation.
    if (receipt.empty())
        throw TaskCancelled();

    // If the same receipt is already on its way, this joins that submission instead of sending a
    // second one.
    const auto submitting = _purchaseService->SubmitPurchaseAsync(GetStoreId(), productId, receipt);
    const auto transactions = co_await submitting;
    // The service raises PurchaseCompleted before its task ends, so the reload started by that
    // event is already stored here. Waiting for it lets the caller find fresh deals and purchased
    // items. The task is copied because another purchase may replace the member meanwhile.
    const Task<> reloading = _reloading;
    co_await reloading;
    co_return transactions;
}

// The purchase has gone through by now, so a failed reload is only logged and does not fail the
// wait in PurchaseAsync.
Task<> PurchasingManager::ReloadAfterPurchase() {
    try {
        co_await GetPrivatePurchasingData();
    } catch (const std::exception& error) {
        Log::Warning("The deals could not be reloaded after a purchase. {0}", error.what());
    }
}

// A listener that throws must not keep the transaction from being confirmed.
void PurchasingManager::OnBackendPurchaseCompleted(const std::string& productId) {
    // Started but not awaited, so listeners of the event below may still see the old deals. A
    // receipt with several transactions starts a reload for each, and the last one is kept.
    _reloading = ReloadAfterPurchase();
    // The event carries the store's product id, hence this lookup. A product missing from the list
    // is reloaded for but not announced.
    if (const auto product = GetProductWithStoreId(productId))
        LogExceptions([&] { ItemPurchaseCompletedEvent.Raise(InAppPurchaseDetails(*product)); });
}

// Nothing was credited, so there is no reload here.
void PurchasingManager::OnBackendPurchaseFailed(const std::string& productId) {
    if (const auto product = GetProductWithStoreId(productId))
        LogExceptions([&] { ItemPurchaseFailedEvent.Raise(InAppPurchaseDetails(*product)); });
}

} // namespace pw

#include "moc_PurchasingManager.cpp"
