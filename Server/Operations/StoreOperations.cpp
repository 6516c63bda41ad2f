/*
 * Lists what is on sale, describes the current promotion, and runs a test store. A purchase takes
 * three calls in turn: OrderProduct returns a transaction id, Pay turns that into a receipt, and
 * VerifyReceipt redeems the receipt for the player. With the test store off, the product lists are
 * empty, and ordering and paying are refused.
 */
#include "Server/Api/AtMostOnce.h"
#include "Server/Common/UnixTime.h"
#include "Server/Game/Offers.h"
#include "Server/Game/Orders.h"
#include "Server/Operations/Operations.h"

namespace pw::server {
namespace {

// The span only points into the loaded content, so it must not outlive call.Game.
std::span<const Product> ProductsOnSale(const Call& call) {
    return call.Options.HasTestStore ? call.Game.Store.Products : std::span<const Product>();
}

void RequireTestStore(const Call& call) {
    if (!call.Options.HasTestStore)
        throw ApiError(400, ReasonCode::NotForSale, "The store is closed.");
}

Json ReadSalesInventory(Call& call) {
    Json products = Json::array();
    for (const Product& product : ProductsOnSale(call))
        products.push_back(product.Write());
    return {{"productInventory", std::move(products)}};
}

Json ReadPromotions(Call& call) {
    const StoreCatalog& store = call.Game.Store;
    const std::int64_t now = UnixSeconds();
    Json promotions = Json::array();
    if (const Promotion* promotion = store.PromotionAt(now)) {
        // Promotions fill equal slots counted from the Unix epoch. With slots of 3600 seconds,
        // second 10000 is 2800 into its slot, which runs from 7200 to 10800. The reply gives both
        // ends in milliseconds.
        const std::int64_t start = now - now % store.PromotionSeconds;
        promotions.push_back({{"promotionId", promotion->Id},
                              {"name", promotion->Name},
                              {"message", promotion->Message},
                              {"type", "SCHEDULED"},
                              {"startAt", start * 1000},
                              {"endAt", (start + store.PromotionSeconds) * 1000},
                              {"prices", Json::array({Json{{"itemId", promotion->ItemId}}})}});
    }
    return {{"promotions", std::move(promotions)}};
}

Json VerifyReceipt(Call& call) {
    // Redeeming comes first, so that the balance and premium flag below already include the
    // purchase. There is no test for an open store here, so a receipt can still be redeemed after
    // it has closed.
    const Json transaction = RedeemReceipt(call.Player, call.Game, call.Args.EmbeddedObject("receipt"));
    return {{"transactions", Json::array({transaction})},
            {"bux", call.Player.Bux},
            {"hasPurchasedPremium", call.Player.HasPremium}};
}

Json RefreshDeal(Call& call) {
    return Offers::LoadFresh(call.Player, call.Game).Write();
}

Json ReadPrices(Call& call) {
    Json products = Json::object();
    for (const Product& product : ProductsOnSale(call)) {
        // 1005 cents give a price of 10.05 and the text $10.05, where the two-digit padding keeps
        // the zero.
        products[product.StoreId] = {{"title", product.Title},
                                     {"currency", "USD"},
                                     {"price", product.Cents / 100.0},
                                     {"priceText", fmt::format("${}.{:02}", product.Cents / 100, product.Cents % 100)}};
    }
    return {{"products", std::move(products)}};
}

Json OrderProduct(Call& call) {
    RequireTestStore(call);
    return {{"transactionId", PlaceOrder(call.Player, call.Game, call.Args.Text("productId"), call.Token)}};
}

Json Pay(Call& call) {
    RequireTestStore(call);
    return {{"receipt", PayOrder(call.Player, call.Args.Text("transactionId"))}};
}

} // namespace

void AddStoreOperations(Routes& routes) {
    routes.AddOperation("store/inventory", ReadSalesInventory);
    routes.AddOperation("store/promotions", ReadPromotions);
    routes.AddOperation("store/verify", VerifyReceipt);
    routes.AddScript("client/RefreshDeal", RefreshDeal);
    routes.AddOperation("teststore/products", ReadPrices);
    // Each order starts a new transaction, so a repeated request must not place another.
    routes.AddOperation("teststore/order", AtMostOnce(OrderProduct));
    routes.AddOperation("teststore/pay", Pay);
}

} // namespace pw::server
