/*
 * Reads the store's catalog from JSON and checks it against the content; a broken rule throws with
 * the name of the entry. Products are read before promotions, as a promotion must point to a
 * product already listed. The lookups return pointers into the catalog's own vectors, which hold
 * only while those stay unchanged.
 */
#include "Server/Game/StoreCatalog.h"

#include "Server/Game/Content.h"

namespace pw::server {
namespace {

void Require(bool holds, const std::string& subject, std::string_view problem) {
    if (!holds)
        throw std::runtime_error(fmt::format("'{}' {}", subject, problem));
}

Product ReadProduct(const Json& json, const Content& content) {
    // Keys read with at() are required and throw when missing; those read with value() may be left
    // out.
    Product product{.ItemId = json.at("itemId"),
                    .StoreId = json.at("storeId"),
                    .Title = json.at("title"),
                    .Category = json.at("category"),
                    .Cents = json.at("cents"),
                    .Bux = json.value("bux", 0),
                    .Slots = json.value("slots", 0),
                    .IsPremium = json.value("premium", false),
                    .IsPiggyBank = json.value("piggy_bank", false),
                    .Egg = json.value("egg", ""),
                    .IsDailyDeal = json.value("daily", false)};
    const std::string& id = product.ItemId;
    Require(product.Cents > 0 && product.Bux >= 0 && product.Slots >= 0, id, "has a price or an amount too low");
    // A daily deal or a bundle without an egg fails here, and so does a plain Bux pack with one.
    Require(product.Egg.empty() != (product.IsDailyDeal || json.contains("bird")), id,
            "must have an egg exactly if it is daily or has a bird");
    // Must come before the bird below, which takes its rarity from this egg.
    Require(product.Egg.empty() || content.Hatching.Eggs.contains(product.Egg), id, "has an unknown egg");

    if (const auto preset = json.find("bird"); preset != json.end()) {
        Bird bird{.Name = preset->at("name"), .Rarity = content.Hatching.Eggs.at(product.Egg).Rarity};
        // A bundle's bird uses one set throughout, so the JSON names the set once and each
        // resulting part is checked.
        bird.SetIds.fill(preset->at("set").get<std::string>());
        for (const std::string& partId : bird.PartIds())
            Require(content.FindPart(partId), partId, "is no part");
        product.BundleBird = bird;
    }
    return product;
}

} // namespace

Json WritePreset(const Bird& bird) {
    return {{"bird", {{"preset_parts", bird.Write()}}}};
}

Json Product::Write() const {
    Json json{{"itemId", ItemId},
              {"type", IsPremium || BundleBird ? "NonConsumable" : "Consumable"},
              {"category", Category},
              {"title", Title},
              {"priceData", {{"id", StoreId}, {"referencePrice", Cents}, {"isPromotion", BundleBird.has_value()}}}};
    // [] creates the nested objects, so a product without Bux has no "currency" key at all.
    if (Bux > 0)
        json["currency"]["Bux"] = Bux;
    if (Slots > 0)
        json["items"]["BirdSlot"]["quantity"] = Slots;
    if (BundleBird)
        json["data"] = WritePreset(*BundleBird);
    return json;
}

StoreCatalog StoreCatalog::Read(const Json& json, const Content& content) {
    StoreCatalog store{.PromotionSeconds = json.at("promotion_seconds"),
                       .DailyDealSeconds = json.at("daily_deal_seconds"),
                       .PiggyBankBuxPerHole = json.at("piggy_bank_bux_per_hole"),
                       .PiggyBankCap = json.at("piggy_bank_cap")};
    // PromotionAt divides by this.
    Require(store.PromotionSeconds > 0, "promotion_seconds", "must be above 0");
    const auto isListed = [&](const std::string& itemId) {
        return std::ranges::count(store.Products, itemId, &Product::ItemId) > 0;
    };
    for (const Json& entry : json.at("products")) {
        Product product = ReadProduct(entry, content);
        // Checked before the product is added, or it would match itself.
        Require(!isListed(product.ItemId) && !store.FindByStoreId(product.StoreId), product.ItemId, "repeats an id");
        store.Products.push_back(std::move(product));
    }
    for (const Json& entry : json.at("promotions")) {
        store.Promotions.push_back({entry.at("id"), entry.at("name"), entry.at("message"), entry.at("itemId")});
        Require(isListed(store.Promotions.back().ItemId), store.Promotions.back().ItemId, "is no product");
    }
    return store;
}

const Product* StoreCatalog::FindByStoreId(std::string_view storeId) const {
    const auto product = std::ranges::find(Products, storeId, &Product::StoreId);
    return product == Products.end() ? nullptr : &*product;
}

const Promotion* StoreCatalog::PromotionAt(std::int64_t unixSeconds) const {
    // The division numbers the time slots, and the remainder goes round the list: with 3
    // promotions of 3600 seconds, second 36000 is in slot 10 and gives index 1. The time must not
    // be negative, or the index could be too.
    return Promotions.empty() ? nullptr : &Promotions[unixSeconds / PromotionSeconds % std::ssize(Promotions)];
}

} // namespace pw::server
