/*
 * Flattens a paired product into brief purchase details. Without a store product the currency,
 * price and product id keep their defaults, and an empty category leaves "None".
 */
#include "Scripts/Services/Purchasing/InAppPurchaseDetails.h"

#include "Scripts/Services/Purchasing/PurchasingManager.h"

namespace pw {

InAppPurchaseDetails::InAppPurchaseDetails(const SkimmoProduct& product)
    : storeName(PurchasingManager::GetStoreId()),
      referencePrice(static_cast<float>(product.BrainCloudProductData.PriceData.ReferencePrice)) {
    if (const auto& sold = product.StoreProductData) {
        isoCurrencyCode = sold->IsoCurrencyCode;
        price = static_cast<float>(sold->LocalizedPrice);
        // This is the item id under which the product was registered, not the store-specific one.
        productId = sold->Definition.Id;
    }
    if (!product.BrainCloudProductData.Category.empty())
        category = product.BrainCloudProductData.Category;
}

} // namespace pw
