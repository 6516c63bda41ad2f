/*
 * Builds the exception for a purchase that the store refused, with a technical message and a
 * localized text chosen by the reason. Both public constructors compose the message and delegate
 * to the private one, which stores the product and reason and attaches the text.
 */
#include "Scripts/Services/Purchasing/StorePurchasingException.h"

#include "Scripts/Infrastructure/Errors/ExceptionExtensions.h"
#include "Scripts/Infrastructure/Errors/LocalizedErrorStrings.h"
#include "Scripts/Services/Purchasing/EnumNames.h"

namespace pw {

namespace {

// These names appear only in the technical message; the player's words come from WordsFor.
constexpr std::array ReasonNames{
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

LocalizedString WordsFor(PurchaseFailureReason reason) {
    using enum PurchaseFailureReason;
    switch (reason) {
    case PurchasingUnavailable:
    case ProductUnavailable: return LocalizedErrorStrings::ERROR_PRODUCT_UNAVAILABLE;
    case ExistingPurchasePending: return LocalizedErrorStrings::ERROR_EXISTING_PURCHASE_PENDING;
    case PaymentDeclined: return LocalizedErrorStrings::ERROR_PAYMENT_DECLINED;
    // SignatureInvalid, UserCancelled, DuplicateTransaction and Unknown share the general text, as
    // does any reason without a case of its own.
    default: return LocalizedErrorStrings::ERROR_PURCHASE_FAILED_UNKNOWN_REASON;
    }
}

} // namespace

StorePurchasingException::StorePurchasingException(const StoreProduct& product, PurchaseFailureReason reason)
    : StorePurchasingException(
          product, reason,
          fmt::format("Failed to purchase product '{0}': {1}", product.Definition.Id, NameOf(reason, ReasonNames))) {}

// Names the product by the description's id, not the product's, and ends with the store's own
// message, as in "Failed to purchase product 'x' (PaymentDeclined): ...".
StorePurchasingException::StorePurchasingException(const StoreProduct& product,
                                                   const PurchaseFailureDescription& description)
    : StorePurchasingException(product, description.Reason,
                               fmt::format("Failed to purchase product '{0}' ({1}): {2}", description.ProductId,
                                           NameOf(description.Reason, ReasonNames), description.Message)) {}

StorePurchasingException::StorePurchasingException(const StoreProduct& product, PurchaseFailureReason reason,
                                                   const std::string& message)
    : Exception(message), Product(product), FailureReason(reason) {
    ExceptionExtensions::SetLocalizedString(*this, WordsFor(reason));
}

} // namespace pw
