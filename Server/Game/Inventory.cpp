/*
 * Keeps each item as a row of its own, with its particulars as JSON. GiveItem numbers the rows
 * within an account, which gives ListItems a steady order to page through, and TakeItem deletes
 * and returns a row in one statement, so one item cannot be taken twice. A row holds just the id
 * of its definition, which is looked up in Content when the item is written for the game.
 */
#include "Server/Game/Inventory.h"

#include "Server/Common/Secrets.h"

namespace pw::server {
namespace {

// The queries that feed this must select id, definition_id and data in that order, since all three
// are strings and a swap would still compile.
Item FromRow(const std::tuple<std::string, std::string, std::string>& row) {
    const auto& [id, definitionId, data] = row;
    return {id, definitionId, Json::parse(data)};
}

/// The game rejects a whole inventory over one item without a definition, so a withdrawn one gets a blank.
Json Listing(const Content& content, const std::string& definitionId) {
    if (const ItemDefinition* definition = content.FindItem(definitionId))
        return definition->Listing;
    return {{"defId", definitionId},      {"name", definitionId}, {"desc", ""},  {"category", ""},
            {"buyPrice", Json::object()}, {"stackable", false},   {"version", 1}};
}

} // namespace

Json Item::Write(const Content& content, bool includeDefinition) const {
    Json json{{"itemId", Id}, {"defId", DefinitionId}, {"quantity", 1},
              {"version", 1}, {"stackable", false},    {"itemData", Data}};
    if (includeDefinition)
        json["itemDef"] = Listing(content, DefinitionId);
    return json;
}

Item GiveItem(Account& player, const Content& content, const std::string& definitionId, const Json& data) {
    Item item{NewId(), definitionId, Json::object()};
    // An egg carries its recipe's rarity in its data; other items start with an empty object.
    if (const auto egg = content.Hatching.Eggs.find(definitionId); egg != content.Hatching.Eggs.end())
        item.Data["recipeData"]["rarity"] = JsonName(egg->second.Rarity);
    // The caller's data wins over the above. The update replaces whole top-level keys, so a
    // "recipeData" from the caller would drop the rarity rather than merge with it.
    item.Data.update(data);
    // An account's first item gets 0 + 1 = 1. With items 1, 2 and 3 of which 2 has been taken, the
    // next gets 4, so new items sort last.
    player.Db().Execute("INSERT INTO items (account_id, sequence, id, definition_id, data) VALUES (:account_id, "
                        "(SELECT COALESCE(MAX(sequence), 0) + 1 FROM items WHERE account_id = :same_account_id), "
                        ":id, :definition_id, :data)",
                        player.Id(), player.Id(), item.Id, definitionId, item.Data.dump());
    return item;
}

std::optional<Item> TakeItem(Account& player, const std::string& itemId) {
    const auto row = player.Db().SelectOne<std::string, std::string, std::string>(
        "DELETE FROM items WHERE account_id = :account_id AND id = :id RETURNING id, definition_id, data", player.Id(),
        itemId);
    return row ? std::optional(FromRow(*row)) : std::nullopt;
}

int CountItems(const Account& player) {
    // COUNT gives a row even when there are no items, so value() has something to return.
    return std::get<0>(
        player.Db().SelectOne<int>("SELECT COUNT(*) FROM items WHERE account_id = :id", player.Id()).value());
}

// Skipping 20 with a most of 10 gives the 21st to the 30th oldest item; past the end the list is
// empty.
std::vector<Item> ListItems(const Account& player, std::int64_t skipped, int most) {
    std::vector<Item> items;
    for (const auto& row : player.Db().Select<std::string, std::string, std::string>(
             "SELECT id, definition_id, data FROM items WHERE account_id = :id ORDER BY sequence "
             "LIMIT :most OFFSET :skipped",
             player.Id(), most, skipped))
        items.push_back(FromRow(row));
    return items;
}

} // namespace pw::server
