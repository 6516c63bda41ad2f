/*
 * Sells products through the backend and reports outcomes by the Delivered, Deferred and Failed
 * events. Start has to fill the product list before Restore finds anything to settle. A purchase
 * places an order, asks the player, records the transaction and then settles it. The record
 * outlives a failed or interrupted settling, so a later Restore or Purchase can take it up again.
 */
#include "Platform/Services/Store/TestStore.h"

namespace pw {

namespace {

constexpr int NotFound = 404;
constexpr int BadRequest = 400;

Json DataOf(const BackendReply& reply) {
    return ParseJson(reply.Text).at("data");
}

std::string MessageOf(const BackendReply& reply) {
    return ParseJson(reply.Text).value("status_message", "");
}

// The member pointer lets one search serve both kinds of id. The result points into the vector, so
// it is valid only until the vector reallocates or goes away.
const StoreProduct* Find(const std::vector<StoreProduct>& products, std::string ProductDefinition::* key,
                         std::string_view id) {
    const auto found = std::ranges::find_if(products, [&](const auto& each) { return each.Definition.*key == id; });
    return found == products.end() ? nullptr : &*found;
}

} // namespace

TestStore::TestStore(Ref<BackendClient> backend) : _backend(backend), _open(backend->GetStoredProfileId()) {}

Task<> TestStore::Start(std::vector<ProductDefinition> definitions) {
    if (definitions.empty())
        throw StoreUnavailableException("NoProductsAvailable. Nothing is for sale.");
    const auto call = _backend->Call("teststore/products");
    const BackendReply reply = co_await call;
    if (!reply.IsSuccess())
        throw StoreUnavailableException("PurchasingUnavailable. " + MessageOf(reply));

    const Json listed = DataOf(reply).at("products");
    for (const ProductDefinition& definition : definitions) {
        // Products the server does not list are skipped, and the rest keep the order of the
        // definitions.
        if (const auto entry = listed.find(definition.StoreSpecificId); entry != listed.end()) {
            _products.push_back(
                {definition, entry->at("title"), entry->at("currency"), entry->at("price"), entry->at("priceText")});
        }
    }
    if (_products.empty())
        throw StoreUnavailableException("NoProductsAvailable. The store knows none of the products.");
}

const StoreProduct* TestStore::WithId(std::string_view id) const {
    return Find(_products, &ProductDefinition::Id, id);
}

const StoreProduct* TestStore::WithStoreSpecificId(std::string_view storeSpecificId) const {
    return Find(_products, &ProductDefinition::StoreSpecificId, storeSpecificId);
}

// The product is taken by value because the coroutine runs on after its caller's expression has
// ended; a reference could dangle after the first co_await.
Task<> TestStore::Purchase(StoreProduct product) {
    using enum PurchaseFailureReason;
    const std::string productId = product.Definition.StoreSpecificId;
    // An open record blocks a new order, whose transaction would overwrite it. The attempt fails
    // at once, while the earlier payment gets another try that is not awaited.
    if (const auto earlier = _open.Find(productId)) {
        Fail(product, ExistingPurchasePending, "The last payment for it is still open.");
        Settle(product, *earlier);
        co_return;
    }

    // Ordering before the sheet opens means that a refused product never reaches the player's
    // choice.
    const auto call = _backend->Call("teststore/order", {{"productId", productId}});
    const BackendReply order = co_await call;
    if (!order.IsSuccess()) {
        Fail(product, order.Status == BadRequest ? ProductUnavailable : PurchasingUnavailable, MessageOf(order));
        co_return;
    }

    const PaymentChoice choice = co_await AskPlayer(product);
    if (choice == PaymentChoice::Cancel) {
        Fail(product, UserCancelled, "The sheet was closed.");
    } else if (choice == PaymentChoice::Decline) {
        Fail(product, PaymentDeclined, "The payment was declined.");
    } else {
        // On disk before any payment, so that none can be forgotten.
        const OpenTransaction transaction{DataOf(order).at("transactionId"),
                                          choice == PaymentChoice::Defer ? Time::UtcNow() + DeferredFor : DateTime()};
        // The due time is 30 seconds ahead for Defer, so 12:00:00 becomes 12:00:30. For Pay it is
        // the default time, long past, so Settle does not wait.
        _open.Open(productId, transaction);
        Settle(product, transaction);
    }
}

Task<PaymentChoice> TestStore::AskPlayer(StoreProduct product) {
    // The source is local to the lambda, so afterwards only listeners can keep it alive, and
    // dropping it cancels the answer.
    const Task<PaymentChoice> answer = [&] {
        const TaskSource<PaymentChoice> source;
        SheetRequested.Raise(product, source);
        return source.GetTask();
    }();
    try {
        co_return co_await answer;
    } catch (const TaskCancelled&) {
        // A cancellation that did not come from the sheet must not pass for the player's choice.
        if (!answer.IsCancelled())
            throw;
    }
    co_return PaymentChoice::Cancel;
}

Task<> TestStore::Restore() {
    std::vector<Task<>> due;
    for (const StoreProduct& product : _products) {
        if (const auto transaction = _open.Find(product.Definition.StoreSpecificId)) {
            const Task<> settling = Settle(product, *transaction);
            // Deferred transactions are being settled too, but are left out of the returned task,
            // which would otherwise last until they fall due.
            if (!IsDeferred(product))
                due.push_back(settling);
        }
    }
    return WhenAll(std::move(due));
}

// Paying again yields the same receipt, so any number of these may run for one transaction.
Task<> TestStore::Settle(StoreProduct product, OpenTransaction transaction) {
    const std::string productId = product.Definition.StoreSpecificId;
    // Ids are compared because the record may have been confirmed and replaced by a newer order
    // for the same product during a wait.
    const auto isOpen = [&] { return _open.Find(productId).value_or(OpenTransaction()).Id == transaction.Id; };

    if (IsDeferred(product))
        Deferred.Raise(product);
    while (Time::UtcNow() < transaction.DueAt)
        co_await DelayRealtime(1);
    // Another settling may have led to Confirm meanwhile; going on would pay for and deliver the
    // goods again. The same check follows the call below for the same reason.
    if (!isOpen())
        co_return;

    // Without a signed-in session this default reply is judged below. It must count as neither a
    // success nor a 404, or the record would be delivered or closed without the server's word.
    BackendReply reply;
    if (_backend->Authenticated()) {
        const auto call = _backend->Call("teststore/pay", {{"transactionId", transaction.Id}});
        reply = co_await call;
        if (!isOpen())
            co_return;
    }

    if (reply.IsSuccess()) {
        Delivered.Raise(product, transaction.Id, DataOf(reply).at("receipt").get<std::string>());
    } else if (reply.Status == NotFound) {
        // The record is closed before Failed is raised, so a listener that buys again at once is
        // not turned away by it.
        _open.Close(productId);
        Fail(product, PurchaseFailureReason::Unknown, MessageOf(reply));
    } else {
        // Any other failure leaves the record in place for a later try.
        Deferred.Raise(product);
    }
}

void TestStore::Confirm(const StoreProduct& product) {
    _open.Close(product.Definition.StoreSpecificId);
}

// False both when nothing is open and when the payment is already due.
bool TestStore::IsDeferred(const StoreProduct& product) const {
    const auto transaction = _open.Find(product.Definition.StoreSpecificId);
    return transaction && Time::UtcNow() < transaction->DueAt;
}

// The description carries the game's item id, not the store's.
void TestStore::Fail(const StoreProduct& product, PurchaseFailureReason reason, std::string message) {
    Failed.Raise(product, {product.Definition.Id, reason, std::move(message)});
}

} // namespace pw
