#pragma once

#include "Platform/Core/Exception.h"
#include "Platform/Services/Store/StoreProduct.h"

namespace pw {

/// A purchase that failed in the store. It carries the words for the player.
class StorePurchasingException : public Exception {
public:
    StorePurchasingException(const StoreProduct& product, PurchaseFailureReason reason);
    StorePurchasingException(const StoreProduct& product, const PurchaseFailureDescription& description);

    StoreProduct Product;
    PurchaseFailureReason FailureReason;

    std::string Message() const { return what(); }

private:
    StorePurchasingException(const StoreProduct& product, PurchaseFailureReason reason, const std::string& message);
};

} // namespace pw
