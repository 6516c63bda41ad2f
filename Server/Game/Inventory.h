#pragma once

#include "Server/Game/Account.h"
#include "Server/Game/Content.h"

namespace pw::server {

/// One unit of a definition; nothing stacks.
struct Item {
    std::string Id;
    std::string DefinitionId;
    /// Shown to the game as "itemData".
    Json Data;

    Json Write(const Content& content, bool includeDefinition) const;
};

/// `data` is added to what the definition gives. An egg heeds "noReroll": true, and "bird": the bird it must hatch.
Item GiveItem(Account& player, const Content& content, const std::string& definitionId,
              const Json& data = Json::object());

/// Removes the item and returns it. None when the player has no such item.
std::optional<Item> TakeItem(Account& player, const std::string& itemId);

int CountItems(const Account& player);
/// Oldest first.
std::vector<Item> ListItems(const Account& player, std::int64_t skipped, int most);

} // namespace pw::server
