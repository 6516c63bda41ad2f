#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Core/Json.h"

namespace pw {

/// What the backend made of a receipt.
struct BrainCloudTransactionDetails {
    std::string ItemId;
    /// The store's id.
    std::string ProductId;
    int TransactionResultCode = 0;
    bool Processed = false;
    DateTime PurchaseDate;
    /// In cents.
    int ReferencePrice = 0;
    int Quantity = 0;
    std::string ErrorMessage;
    /// Whichever were granted of "bux", "slots", "premium" and "extra"."bird"."eggId".
    Json Rewards;

    static const JsonSchema<BrainCloudTransactionDetails>& Schema();

    std::string ToString() const;
};

} // namespace pw
