/*
 * Keeps one player's shop state as a JSON entity that is loaded, changed and saved as a whole. No
 * timer replaces the daily deals: LoadFresh draws new ones when it finds the old ones expired.
 * Load returns them as stored, expired or not, so its callers must check the time themselves. A
 * deal holds its bird from the start, so the bird that is shown is the one that is sold.
 */
#include "Server/Game/Offers.h"

#include "Server/Common/Secrets.h"
#include "Server/Common/UnixTime.h"
#include "Server/Game/Hatchery.h"

namespace pw::server {
namespace {

constexpr auto EntityType = "offers";

/// Each bird has exactly its egg's rarity, which is what the price is for.
std::vector<Offers::Deal> DrawDeals(const Content& content, const PartsPool& pool) {
    // A fresh token seeds the generator, so each draw differs from player to player and from day
    // to day.
    std::mt19937_64 random(std::hash<std::string>()(NewToken()));
    std::vector<Offers::Deal> deals;
    for (const Product& product : content.Store.Products) {
        if (!product.IsDailyDeal)
            continue;
        // The odds start at 0 and one rarity gets 1, so DrawBird can give the bird no other
        // rarity. The egg's own odds are not used.
        EggRecipe recipe{content.Hatching.Eggs.at(product.Egg).Rarity, {}};
        recipe.BirdOdds[static_cast<size_t>(recipe.Rarity)] = 1;
        deals.push_back({product.ItemId, DrawBird(content, recipe, pool, random)});
    }
    return deals;
}

} // namespace

Offers Offers::Load(const Account& player) {
    const Json json = player.ReadEntity(EntityType);
    // The default has an expiry of 0, so LoadFresh draws deals for a new player at once.
    if (json.is_null())
        return {};
    Offers offers{.DealsExpireAt = json.at("expire_at"), .PiggyBankBux = json.at("piggy_bank")};
    json.at("purchased").get_to(offers.PurchasedItemIds);
    for (const Json& deal : json.at("deals"))
        offers.Deals.push_back({deal.at("item"), Bird::Read(deal.at("bird")), deal.at("purchased")});
    return offers;
}

Offers Offers::LoadFresh(Account& player, const Content& content) {
    Offers offers = Load(player);
    // The moment of expiry counts as expired: with 1000, deals are kept at 999 and replaced at
    // 1000. GoodsOnOffer in the orders code uses the same limit.
    if (const std::int64_t now = UnixSeconds(); now >= offers.DealsExpireAt) {
        offers.Deals = DrawDeals(content, PartsPool::Load(player));
        // Counts from now, not from the old expiry, so a returning player gets a full period: with
        // 100 seconds, deals that expired at 1000 and are replaced at 1250 last until 1350.
        offers.DealsExpireAt = now + content.Store.DailyDealSeconds;
        // Saved at once, or the next load would draw different birds.
        offers.Save(player);
    }
    return offers;
}

void Offers::Save(Account& player) const {
    Json deals = Json::array();
    for (const Deal& deal : Deals)
        deals.push_back({{"item", deal.ItemId}, {"bird", deal.Hatches.Write()}, {"purchased", deal.IsPurchased}});
    player.WriteEntity(EntityType, {{"deals", std::move(deals)},
                                    {"expire_at", DealsExpireAt},
                                    {"purchased", PurchasedItemIds},
                                    {"piggy_bank", PiggyBankBux}});
}

// The pointer leads into Deals, so a caller can change the deal in place and then save.
Offers::Deal* Offers::FindDeal(std::string_view itemId) {
    const auto deal = std::ranges::find(Deals, itemId, &Deal::ItemId);
    return deal == Deals.end() ? nullptr : &*deal;
}

bool Offers::HasPurchased(std::string_view itemId) const {
    return std::ranges::count(PurchasedItemIds, itemId) > 0;
}

Json Offers::Write() const {
    Json deals = Json::array();
    for (const Deal& deal : Deals) {
        deals.push_back({{"item_id", deal.ItemId},
                         {"purchased", deal.IsPurchased},
                         {"expire_at", DealsExpireAt * 1000},
                         {"rarity", JsonName(deal.Hatches.Rarity)},
                         {"content", WritePreset(deal.Hatches)}});
    }
    return {{"daily_deals", std::move(deals)},
            {"purchased_items", PurchasedItemIds},
            {"piggy_bank", {{"bux", PiggyBankBux}}}};
}

void FillPiggyBank(Account& player, const Content& content, int holesFinished) {
    if (holesFinished == 0)
        return;
    const StoreCatalog& store = content.Store;
    Offers offers = Offers::Load(player);
    // With a cap of 100, a bank of 95 and 3 holes at 4 Bux each, 107 is cut to 100. A bank above a
    // cap that was lowered drops to the new cap.
    offers.PiggyBankBux = std::min(offers.PiggyBankBux + holesFinished * store.PiggyBankBuxPerHole, store.PiggyBankCap);
    offers.Save(player);
}

} // namespace pw::server
