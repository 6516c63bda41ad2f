#pragma once

#include <string>

namespace pw {

struct SkimmoProduct;

/// A store purchase in brief, for analytics and the ad manager.
struct InAppPurchaseDetails {
    InAppPurchaseDetails() = default;
    explicit InAppPurchaseDetails(const SkimmoProduct& product);

    std::string storeName;
    std::string isoCurrencyCode;
    float price = 0;
    /// The item id.
    std::string productId;
    std::string category = "None";
    /// In cents.
    float referencePrice = 0;
};

} // namespace pw
