#pragma once

#include "Platform/Services/Backend/BackendClient.h"
#include "Scripts/Services/Purchasing/BrainCloudTransactionDetails.h"

namespace pw {

/// Hands receipts to the backend, and brings the player's records up to date with what it credited.
class BackendPurchaseService : public Mortal {
public:
    using Transactions = std::vector<BrainCloudTransactionDetails>;

    /// Both with the store's product id.
    Event<const std::string&> PurchaseCompleted;
    Event<const std::string&> PurchaseFailed;

    explicit BackendPurchaseService(Ref<BackendClient> backend) : Backend(std::move(backend)) {}

    const Ref<BackendClient> Backend;

    /// A receipt that is on its way already is not sent again. A refusal is a `BrainCloudException`.
    Task<Transactions> SubmitPurchaseAsync(std::string storeId, std::string productId, std::string receipt);

private:
    Task<Transactions> Submit(std::string storeId, std::string productId, std::string receipt);

    /// By receipt.
    std::map<std::string, Task<Transactions>> _submissions;
};

} // namespace pw
