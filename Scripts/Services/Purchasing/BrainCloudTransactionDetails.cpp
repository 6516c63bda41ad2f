/*
 * Ties the JSON keys of a transaction to its fields, for reading and for the indented dump of
 * ToString. The purchase time passes through the Unix milliseconds converter, while the rewards
 * stay raw JSON.
 */
#include "Scripts/Services/Purchasing/BrainCloudTransactionDetails.h"

#include "Scripts/Infrastructure/Serialization/UnixMillisecondsConverter.h"

namespace pw {

const JsonSchema<BrainCloudTransactionDetails>& BrainCloudTransactionDetails::Schema() {
    using Self = BrainCloudTransactionDetails;
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const JsonSchema<Self> schema{
        {"itemId", &Self::ItemId},
        {"productId", &Self::ProductId},
        {"transactionResultCode", &Self::TransactionResultCode},
        {"processed", &Self::Processed},
        {"purchaseTimeMillis", &Self::PurchaseDate, JsonVia<UnixMillisecondsConverter>()},
        {"referencePrice", &Self::ReferencePrice},
        {"quantity", &Self::Quantity},
        {"errorMessage", &Self::ErrorMessage},
        {"rewards", &Self::Rewards},
    };
    return schema;
}

std::string BrainCloudTransactionDetails::ToString() const {
    return ToJson(*this).dump(2);
}

} // namespace pw
