#pragma once

#include "Server/Game/Account.h"
#include "Server/Game/Content.h"

namespace pw::server {

/// What the shop holds for one player: their daily deals, their piggy bank, and what they have bought.
struct Offers {
    struct Deal {
        std::string ItemId;
        Bird Hatches;
        bool IsPurchased = false;
    };

    std::vector<Deal> Deals;
    /// Unix seconds.
    std::int64_t DealsExpireAt = 0;
    std::vector<std::string> PurchasedItemIds;
    int PiggyBankBux = 0;

    static Offers Load(const Account& player);
    /// The same, after replacing deals that have expired.
    static Offers LoadFresh(Account& player, const Content& content);
    void Save(Account& player) const;

    /// Null when there is none.
    Deal* FindDeal(std::string_view itemId);
    bool HasPurchased(std::string_view itemId) const;

    /// As the game reads it.
    Json Write() const;
};

void FillPiggyBank(Account& player, const Content& content, int holesFinished);

} // namespace pw::server
