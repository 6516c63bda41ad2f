/*
 * Has the backend verify a store receipt, and refreshes the player's records before it announces
 * what was credited. SubmitPurchaseAsync keeps a task for each receipt, so callers with the same
 * receipt share one run of Submit while it is under way. A refusal raises PurchaseFailed and
 * throws.
 */
#include "Scripts/Services/Purchasing/BackendPurchaseService.h"

#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

namespace {

Task<> ReloadInventory() {
    // A load that is under way may have asked before the crediting.
    while (UserItemInventory::IsLoadingCloudInventory)
        co_await NextFrame();
    UserItemInventory::MarkInventoryOutOfSync();
    co_await UserItemInventory::LoadCloudInventoryAsync();
}

Task<> ReloadAviary() {
    Aviary::IsOutOfSync = true;
    return Aviary::LoadCloudAviaryAsync();
}

/// The purchase has succeeded whatever happens here: what cannot be reloaded stays out of sync.
Task<> RefreshRecords(BrainCloudResponse response) {
    SkimmoAccountDetails& account = SkimmoClientSessionManager::Singleton()->AccountDetails();
    account.Bux().Balance = response.SelectTokenFromData<int>("bux");
    account.HasPurchasedPremium = response.SelectTokenFromData<bool>("hasPurchasedPremium");
    // Both fields are set by now, so a listener sees the new balance and the premium flag
    // together.
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    try {
        // A failure of either reload ends in the catch below, so Submit still goes on to announce
        // the purchase.
        co_await WhenAll(ReloadInventory(), ReloadAviary());
    } catch (const std::exception& error) {
        Log::Warning("A reload after a purchase failed, and is left for later. {0}", error.what());
    }
}

} // namespace

Task<BackendPurchaseService::Transactions>
BackendPurchaseService::SubmitPurchaseAsync(std::string storeId, std::string productId, std::string receipt) {
    // Completed tasks are dropped here, on the next call, and not when they end. A receipt that
    // comes again after that is sent anew.
    std::erase_if(_submissions, [](const auto& entry) { return entry.second.IsCompleted(); });
    // The receipt is copied where the other two are moved, because the lookup below still needs
    // it.
    if (!_submissions.contains(receipt))
        _submissions.emplace(receipt, Submit(std::move(storeId), std::move(productId), receipt));
    return _submissions.at(receipt);
}

Task<BackendPurchaseService::Transactions> BackendPurchaseService::Submit(std::string storeId, std::string productId,
                                                                          std::string receipt) {
    const auto call = Backend->Call("store/verify", {{"storeId", storeId}, {"receipt", receipt}});
    const BackendReply reply = co_await call;
    if (!reply.IsSuccess()) {
        // Listeners hear of the refusal before the awaiting caller gets the exception.
        PurchaseFailed.Raise(productId);
        throw BrainCloudException("Failed to verify purchase.", reply.Text, "SubmitPurchaseAsync");
    }

    const BrainCloudResponse response(reply.Text);
    const auto transactions = response.SelectTokenFromData<Transactions>("transactions");
    const Task<> refreshing = RefreshRecords(response);
    co_await refreshing;
    // One receipt may bring several transactions, and each raises its own event. An empty list
    // raises none.
    for (const BrainCloudTransactionDetails& transaction : transactions)
        PurchaseCompleted.Raise(transaction.ProductId);
    co_return transactions;
}

} // namespace pw
