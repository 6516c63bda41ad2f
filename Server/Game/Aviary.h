#pragma once

#include "Server/Game/Account.h"
#include "Server/Game/Bird.h"

namespace pw::server {

/// A player's birds. The equipped one is always among them.
struct Aviary {
    using Slot = std::optional<Bird>;

    /// The last bird hatched, for as long as it may be re-rolled.
    struct ReRollOffer {
        std::string BirdId;
        std::string EggDefinitionId;
    };

    std::vector<Slot> Slots;
    std::string EquippedId;
    std::optional<ReRollOffer> ReRoll;

    /// An account that has never saved one has the starter bird.
    static Aviary Load(const Account& player);
    void Save(Account& player) const;

    /// Null when there is none.
    Slot* FindSlotOf(std::string_view birdId);
    Slot* FindFreeSlot();
    const Bird& Equipped();

    /// As the game reads it.
    Json Write() const;
};

} // namespace pw::server
