#pragma once

#include "Platform/Services/Backend/BackendClient.h"
#include "Platform/Services/Store/OpenTransactions.h"
#include "Platform/Services/Store/StoreProduct.h"

namespace pw {

enum class PaymentChoice { Pay, Cancel, Decline, Defer };

/// Why the store did not start.
class StoreUnavailableException : public Exception {
public:
    using Exception::Exception;
};

/// A store that takes no money: the player chooses how each payment ends, and the server signs the receipts.
/// It serves the account that was signed in when it was made. See docs/store.md.
class TestStore : public Mortal {
public:
    static constexpr std::chrono::seconds DeferredFor{30};

    /// The payment sheet listens here. Letting go of the source without an answer cancels the purchase.
    static inline Event<const StoreProduct&, const TaskSource<PaymentChoice>&> SheetRequested;

    /// With the transaction's id and its receipt. It comes again on every `Restore` until it is confirmed.
    Event<const StoreProduct&, const std::string&, const std::string&> Delivered;
    /// The payment will be delivered later.
    Event<const StoreProduct&> Deferred;
    Event<const StoreProduct&, const PurchaseFailureDescription&> Failed;

    explicit TestStore(Ref<BackendClient> backend);

    /// Keeps the products that the store knows. Fails with `StoreUnavailableException` if there are none.
    Task<> Start(std::vector<ProductDefinition> definitions);

    const std::vector<StoreProduct>& Products() const { return _products; }
    /// Both are null when there is none.
    const StoreProduct* WithId(std::string_view id) const;
    const StoreProduct* WithStoreSpecificId(std::string_view storeSpecificId) const;

    /// Ends in one of the three events. A product has at most one open transaction.
    Task<> Purchase(StoreProduct product);
    /// Delivers the open transactions that are due, and the others when they become so.
    Task<> Restore();
    /// Closes the product's open transaction.
    void Confirm(const StoreProduct& product);
    bool IsDeferred(const StoreProduct& product) const;

private:
    Task<PaymentChoice> AskPlayer(StoreProduct product);
    Task<> Settle(StoreProduct product, OpenTransaction transaction);
    void Fail(const StoreProduct& product, PurchaseFailureReason reason, std::string message);

    Ref<BackendClient> _backend;
    OpenTransactions _open;
    std::vector<StoreProduct> _products;
};

} // namespace pw
