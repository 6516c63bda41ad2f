/*
 * Takes a purchase through three steps: PlaceOrder checks that a product is on offer and freezes
 * its goods in a row, PayOrder marks the row as paid and signs a receipt, and RedeemReceipt checks
 * the receipt and hands the goods over. The row carries the state between the steps, by its time
 * of payment and its rewards. Because the goods are frozen, a later change to the store or the
 * deals does not change what was ordered. MakeReceiptKey must have run before a receipt can be
 * signed or checked.
 */
#include "Server/Game/Orders.h"

#include "Server/Api/ApiError.h"
#include "Server/Common/Secrets.h"
#include "Server/Common/UnixTime.h"
#include "Server/Game/Aviary.h"
#include "Server/Game/Inventory.h"
#include "Server/Game/Offers.h"

namespace pw::server {
namespace {

/// Every payment sheet that is closed leaves one behind.
constexpr int MostUnpaidOrders = 64;
/// How long another device's unpaid order keeps a product that is sold once from being ordered. Its payment sheet is
/// open that long at most, and may be deferred by 30 seconds.
constexpr std::int64_t UnpaidOrderHoldsMilliseconds = 5 * 60 * 1000;

// A row of the table as read. Goods is the JSON that GoodsOnOffer built when the order was placed.
struct Order {
    std::string StoreId;
    Json Goods;
    /// Unix milliseconds; 0 until it is paid.
    std::int64_t PaidAt;
    /// Null until it is credited.
    Json Rewards;
};

// The account is part of the condition, so another player's order looks the same as one that does
// not exist.
std::optional<Order> FindOrder(const Account& player, const std::string& id) {
    const auto row = player.Db().SelectOne<std::string, std::string, std::int64_t, std::string>(
        "SELECT product_id, goods, paid_at_ms, rewards FROM orders WHERE id = :id AND account_id = :account_id", id,
        player.Id());
    if (!row)
        return std::nullopt;
    const auto& [storeId, goods, paidAt, rewards] = *row;
    return Order{storeId, Json::parse(goods), paidAt, Json::parse(rewards)};
}

std::string ReceiptKey(Connection& db) {
    // Throws when there is no key yet.
    return std::get<0>(db.SelectOne<std::string>("SELECT secret FROM server_keys WHERE name = 'receipts'").value());
}

std::string SignedText(const Account& player, const std::string& transactionId, const std::string& storeId) {
    // A JSON array keeps the fields apart: "ab", "c" and "a", "bc" give different texts, which
    // plain joining would not. The account's id ties a receipt to its buyer. Signing and checking
    // must both use this text, and changing it invalidates receipts already given out.
    return Json::array({player.Id(), transactionId, storeId}).dump();
}

void RequireOnOffer(bool isOnOffer) {
    if (!isOnOffer)
        throw ApiError(400, ReasonCode::NotForSale, "That is not for sale right now.");
}

Json GoodsOnOffer(const Account& player, const Content& content, const Product& product) {
    // Load rather than LoadFresh: an expired deal must be refused below, not swapped for a bird
    // that the player has not seen.
    Offers offers = Offers::Load(player);
    Json goods{{"item", product.ItemId}, {"cents", product.Cents},       {"bux", product.Bux},
               {"slots", product.Slots}, {"premium", product.IsPremium}, {"piggy_bank", product.IsPiggyBank},
               {"egg", product.Egg}};
    RequireOnOffer(!product.IsPremium || !player.HasPremium);
    if (product.IsPiggyBank) {
        RequireOnOffer(offers.PiggyBankBux > 0);
        // The bank's present content replaces the product's own amount. It is a limit rather than
        // a promise, as HandOver looks at the bank again.
        goods["bux"] = offers.PiggyBankBux;
    }
    if (product.IsDailyDeal) {
        const Offers::Deal* deal = offers.FindDeal(product.ItemId);
        // FindDeal may give null, so that is tested before the deal is read.
        RequireOnOffer(deal && !deal->IsPurchased && UnixSeconds() < offers.DealsExpireAt);
        goods["bird"] = deal->Hatches.Write();
        // Marks which day's deals this one belongs to, since the same item id can return on
        // another day. NoteAsBought compares it.
        goods["deals_expire_at"] = offers.DealsExpireAt;
    }
    if (product.BundleBird) {
        const Promotion* promotion = content.Store.PromotionAt(UnixSeconds());
        // A bundle is sold while its own promotion runs, and once for each account.
        RequireOnOffer(promotion && promotion->ItemId == product.ItemId && !offers.HasPurchased(product.ItemId));
        goods["bird"] = product.BundleBird->Write();
    }
    return goods;
}

/// What an account can have only once, or only what it holds of: while one order for it is open, no other is placed.
bool IsSoldOnce(const Product& product) {
    return product.IsPremium || product.IsPiggyBank || product.IsDailyDeal || product.BundleBird;
}

/// A device that closed its payment sheet may order again at once, and replaces its earlier order. Another device's
/// order stands in the way until it is credited, or until it has gone unpaid for too long.
void ClearTheWayFor(Account& player, const Product& product, const std::string& sessionDigest) {
    // The text 'null' is JSON null, the mark of an order that has not been credited, whether paid
    // or not.
    const auto open = player.Db().Select<std::string, std::int64_t, std::int64_t>(
        "SELECT session_digest, created_at_ms, paid_at_ms FROM orders "
        "WHERE account_id = :account_id AND product_id = :product_id AND rewards = 'null'",
        player.Id(), product.StoreId);
    for (const auto& [session, createdAt, paidAt] : open) {
        // A paid order blocks the device that placed it too, since its goods are still to come.
        if (paidAt != 0)
            throw ApiError(400, ReasonCode::NotForSale, "An earlier payment for this has yet to be credited.");
        // An unpaid order blocks just the other devices, for 300,000 milliseconds: one placed at 0
        // still blocks at 299,999, but no longer at 300,000.
        if (session != sessionDigest && UnixMilliseconds() < createdAt + UnpaidOrderHoldsMilliseconds)
            throw ApiError(400, ReasonCode::NotForSale,
                           "This is being bought on another device. Try again in a few minutes.");
    }
    // What is left unpaid here is this device's own or has been held long enough. A payment that
    // still comes for a deleted order gets "no such order" from PayOrder.
    player.Db().Execute(
        "DELETE FROM orders WHERE account_id = :account_id AND product_id = :product_id AND paid_at_ms = 0",
        player.Id(), product.StoreId);
}

void NoteAsBought(Account& player, const Json& goods) {
    const std::string itemId = goods.at("item");
    Offers offers = Offers::Load(player);
    // Products such as Bux can be bought repeatedly, but their item id is listed once.
    if (!offers.HasPurchased(itemId))
        offers.PurchasedItemIds.push_back(itemId);
    // Subtracts instead of emptying the bank, so that Bux earned since the order stay: ordered at
    // 40 and now at 55, it keeps 15. The 0 covers a bank that has shrunk since.
    if (goods.at("piggy_bank").get<bool>())
        offers.PiggyBankBux = std::max(offers.PiggyBankBux - goods.at("bux").get<int>(), 0);
    // A late payment for an earlier day's deal leaves today's on offer.
    Offers::Deal* deal = offers.FindDeal(itemId);
    if (deal && goods.value("deals_expire_at", std::int64_t{}) == offers.DealsExpireAt)
        deal->IsPurchased = true;
    offers.Save(player);
}

// Returns just what was given, so a kind of goods that the product lacks has no key in the
// rewards. Calling this twice would give everything twice; RedeemReceipt guards against that with
// the stored rewards.
Json HandOver(Account& player, const Content& content, const Json& goods) {
    Json rewards = Json::object();
    int bux = goods.at("bux");
    // Pays no more than the bank still holds: an order for 40 with 25 left gives 25. Two orders
    // therefore cannot pay out the same content twice.
    if (goods.at("piggy_bank").get<bool>())
        bux = std::min(bux, Offers::Load(player).PiggyBankBux);
    if (bux > 0) {
        player.AddBux(bux);
        rewards["bux"] = bux;
    }
    if (const int slots = goods.at("slots"); slots > 0) {
        Aviary aviary = Aviary::Load(player);
        // The new slots are empty and come last, so the birds keep their positions.
        aviary.Slots.resize(aviary.Slots.size() + slots);
        aviary.Save(player);
        rewards["slots"] = slots;
    }
    if (goods.at("premium").get<bool>()) {
        player.HasPremium = true;
        rewards["premium"] = true;
    }
    if (const std::string egg = goods.at("egg"); !egg.empty()) {
        // A bought egg must hatch the bird that was shown. A product with an egg therefore needs
        // "bird" in its goods, and at() throws without it.
        const Json promise{{"noReroll", true}, {"bird", goods.at("bird")}};
        rewards["extra"]["bird"]["eggId"] = GiveItem(player, content, egg, promise).Id;
    }
    // Must come after the Bux are worked out, because it lowers the bank that they are limited by.
    NoteAsBought(player, goods);
    return rewards;
}

} // namespace

void MakeReceiptKey(Connection& db) {
    // An existing key is kept, so receipts signed before a restart stay valid, and servers that
    // share the database share the key.
    db.Execute("INSERT INTO server_keys (name, secret) VALUES ('receipts', :secret) ON CONFLICT (name) DO NOTHING",
               NewToken());
}

std::string PlaceOrder(Account& player, const Content& content, const std::string& storeId,
                       const std::string& sessionToken) {
    const Product* product = content.Store.FindByStoreId(storeId);
    RequireOnOffer(product);
    const Json goods = GoodsOnOffer(player, content, *product);
    // The digest is enough to tell devices apart, so the token itself is not stored.
    const std::string sessionDigest = Digest(sessionToken);
    // Comes after the check of the offer, so a refused order does not delete an earlier one.
    if (IsSoldOnce(*product))
        ClearTheWayFor(player, *product, sessionDigest);
    const std::string id = NewId();
    player.Db().Execute("INSERT INTO orders (id, account_id, product_id, goods, created_at_ms, session_digest) "
                        "VALUES (:id, :account_id, :product_id, :goods, :now, :session)",
                        id, player.Id(), storeId, goods.dump(), UnixMilliseconds(), sessionDigest);
    // The new order is already in the table and counts towards the 64: with 64 unpaid before it,
    // the oldest goes. Paid orders are left alone, as they may still have to be credited.
    player.Db().Execute("DELETE FROM orders WHERE account_id = :account_id AND paid_at_ms = 0 AND id NOT IN "
                        "(SELECT id FROM orders WHERE account_id = :same_account_id AND paid_at_ms = 0 "
                        "ORDER BY created_at_ms DESC LIMIT :most)",
                        player.Id(), player.Id(), MostUnpaidOrders);
    return id;
}

std::string PayOrder(Account& player, const std::string& transactionId) {
    const auto order = FindOrder(player, transactionId);
    if (!order)
        throw ApiError(404, ReasonCode::NoSuchOrder, "There is no such order.");
    // Paying again keeps the first time of payment and still returns a receipt, so a game that
    // lost the answer can ask once more.
    if (order->PaidAt == 0)
        player.Db().Execute("UPDATE orders SET paid_at_ms = :now WHERE id = :id", UnixMilliseconds(), transactionId);
    const std::string signature = Sign(SignedText(player, transactionId, order->StoreId), ReceiptKey(player.Db()));
    return Json{{"transactionId", transactionId}, {"productId", order->StoreId}, {"signature", signature}}.dump();
}

Json RedeemReceipt(Account& player, const Content& content, const Arguments& receipt) {
    const std::string id = receipt.Text("transactionId");
    // The product id comes from the receipt, not from the order, so a receipt altered to name
    // another product fails the check.
    const bool isGenuine =
        IsSigned(SignedText(player, id, receipt.Text("productId")), ReceiptKey(player.Db()), receipt.Text("signature"));
    std::optional<Order> order = FindOrder(player, id);
    // The causes share one error, so the answer does not tell which check failed.
    if (!isGenuine || !order || order->PaidAt == 0)
        throw ApiError(403, ReasonCode::InvalidReceipt, "That receipt is not valid.");

    // Redeeming again skips this and returns the stored rewards. HandOver returns an object even
    // when nothing was given, and {} is not null, so such an order counts as credited too.
    if (order->Rewards.is_null()) {
        order->Rewards = HandOver(player, content, order->Goods);
        player.Db().Execute("UPDATE orders SET rewards = :rewards WHERE id = :id", order->Rewards.dump(), id);
    }
    // Item and price come from the frozen goods, so the answer stays the same when the store
    // changes later.
    return {{"itemId", order->Goods.at("item")},
            {"productId", order->StoreId},
            {"transactionResultCode", 0},
            {"processed", true},
            {"purchaseTimeMillis", order->PaidAt},
            {"referencePrice", order->Goods.at("cents")},
            {"quantity", 1},
            {"rewards", order->Rewards}};
}

} // namespace pw::server
