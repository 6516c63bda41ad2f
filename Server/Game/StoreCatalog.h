#pragma once

#include "Server/Game/Bird.h"

#include <optional>

namespace pw::server {

struct Content;

/// Something that is sold for money.
struct Product {
    std::string ItemId;
    /// The test store's id for it.
    std::string StoreId;
    std::string Title;
    std::string Category;
    int Cents = 0;

    int Bux = 0;
    int Slots = 0;
    bool IsPremium = false;
    bool IsPiggyBank = false;
    /// An egg's definition, or empty. A daily deal draws its bird anew each day, and a bundle has a fixed one.
    std::string Egg;
    bool IsDailyDeal = false;
    std::optional<Bird> BundleBird;

    /// As the sales inventory lists it.
    Json Write() const;
};

struct Promotion {
    int Id = 0;
    std::string Name;
    std::string Message;
    std::string ItemId;
};

/// "Store.json"; docs/store.md explains it.
struct StoreCatalog {
    /// Throws if it names something that the content lacks.
    static StoreCatalog Read(const Json& json, const Content& content);

    /// Null when there is none.
    const Product* FindByStoreId(std::string_view storeId) const;
    /// The promotions take turns. Null when there are none.
    const Promotion* PromotionAt(std::int64_t unixSeconds) const;

    std::vector<Product> Products;
    std::vector<Promotion> Promotions;
    int PromotionSeconds = 1;
    int DailyDealSeconds = 1;
    int PiggyBankBuxPerHole = 0;
    int PiggyBankCap = 0;
};

/// A bird as a deal or a bundle shows it.
Json WritePreset(const Bird& bird);

} // namespace pw::server
