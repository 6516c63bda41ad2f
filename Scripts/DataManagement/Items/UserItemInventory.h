#pragma once

#include "Scripts/DataManagement/Items/ItemCatalog.h"

namespace pw {

struct UserItem {
    UserItem() = default;
    /// What does not stack holds one unit. Throws `ArgumentOutOfRangeException` for a quantity of 0.
    UserItem(const ItemCatalogItemDefinition& definition, std::uint32_t quantity, Json itemData = {});

    /// None for an item that was awarded on this device and that the backend has not listed yet.
    std::optional<std::string> ItemId;
    std::string DefinitionId;
    std::uint32_t Quantity = 0;
    int Version = 0;
    ItemCatalogItemDefinition ItemDefinition;
    /// Null, or the backend's: an egg's holds "recipeData"."rarity" and may hold "noReroll".
    Json ItemData;
    bool IsStackable = false;

    std::string ToString() const;
};

/// The game's copy of the player's items, cached between runs.
class UserItemInventory {
public:
    struct ItemCategories {
        static constexpr const char* Eggs = "Eggs";
    };

    static constexpr const char* LocalInventoryCacheFileName = "UserInventoryCache.json";

    /// Menus that find this set reload from the backend.
    static inline bool IsOutOfSync = true;
    static inline bool IsLoadingCloudInventory = false;
    static inline Event<> InventoryUpdatedEvent;

    static UserItemInventory& Singleton();
    static void MarkInventoryOutOfSync() { IsOutOfSync = true; }
    /// Without a readable cache, nothing changes.
    static Task<> LoadCachedInventoryAsync();
    /// While another load runs, this ends at once without waiting for it.
    static Task<> LoadCloudInventoryAsync();
    static void ClearCache();
    /// For when the account changes: deletes the cache and the items, and is out of sync.
    static void Forget();
    static const JsonSchema<UserItemInventory>& Schema();

    /// Every change replaces or moves them, so copy an item rather than point to it.
    const std::vector<UserItem>& Items() const { return _items; }
    std::vector<UserItem> Eggs() const;
    std::string ToString() const;

    /// Raises the event if that is a change.
    void SetItems(std::vector<UserItem> items);
    /// These two throw, changing nothing, for an unknown id or a count of 0.
    void AwardLocalItem(const std::string& itemDefinitionId, std::uint32_t count);
    void RemoveLocalItem(const std::string& itemId);

private:
    void OnChangedLocally() const;

    std::vector<UserItem> _items;
};

template <>
struct JsonConverter<UserItem> {
    static Json Write(const UserItem& item);
    static void Read(const Json& json, UserItem& item);
};

} // namespace pw
