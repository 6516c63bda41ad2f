#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Services/Store/StoreProduct.h"

#include <map>

namespace pw {

struct PriceData {
    /// The store's id of the product.
    std::string ID;
    /// In cents.
    int ReferencePrice = 0;
    bool IsPromotion = false;

    static const JsonSchema<PriceData>& Schema();
};

/// One product of the backend's sales inventory.
struct BrainCloudProduct {
    enum class ProductCategory { None, Currency, Birds, Bundle, Other };

    std::string ItemId;
    ProductType Type = ProductType::Consumable;
    std::string iTunesSubscriptionType;
    std::string Category;
    std::string Title;
    std::string Description;
    std::string ImageUrl;
    std::map<std::string, int> CurrenciesAwarded;
    double CreatedAt = 0;
    double UpdatedAt = 0;
    int Version = 0;
    /// Without an id when the product has no price.
    pw::PriceData PriceData;
    /// Null, or the backend's: aviary space holds "BirdSlot"."quantity".
    Json Items;
    /// Null, or the backend's: a bundle's holds "bird"."preset_parts".
    Json CustomData;

    static const JsonSchema<BrainCloudProduct>& Schema();

    int BuxAwarded() const;
    bool IsIn(ProductCategory category) const;
    std::string ToString() const;
};

/// A product of the backend, paired with the store's.
struct SkimmoProduct {
    BrainCloudProduct BrainCloudProductData;
    /// None when the store does not know it.
    std::optional<StoreProduct> StoreProductData;
};

} // namespace pw
