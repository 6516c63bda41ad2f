#pragma once

#include <string>

namespace pw {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// What the game asks the store to sell.
struct ProductDefinition {
    /// The game's item id.
    std::string Id;
    /// The id under which the store knows it.
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
};

/// A product as the store offers it.
struct StoreProduct {
    ProductDefinition Definition;
    std::string Title;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
    /// Ready to be shown.
    std::string LocalizedPriceString;
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

struct PurchaseFailureDescription {
    std::string ProductId;
    PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;
    std::string Message;
};

} // namespace pw
