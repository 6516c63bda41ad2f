#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Json.h"
#include "Platform/Core/Task.h"

namespace pw {

struct ItemCatalogItemDefinition {
    /// The `BuxPrice` of what Bux cannot buy.
    static constexpr int NoPrice = std::numeric_limits<int>::max();

    std::string DefinitionId;
    std::string Name;
    std::string Description;
    std::string Category;
    bool IsStackable = false;
    int Version = 0;

    static const JsonSchema<ItemCatalogItemDefinition>& Schema();

    int BuxPrice() const;
    std::string ToString() const;
    bool operator==(const ItemCatalogItemDefinition& other) const { return DefinitionId == other.DefinitionId; }

private:
    OrderedMap<std::string, int> _buyPrice;
};

/// The game's copy of the backend's item definitions.
struct ItemCatalog {
    static constexpr const char* LocalItemCatalogCacheFileName = "ItemCatalogCache.json";
    static constexpr const char* BaseItemCatalogKey = "BaseItemCatalog.json";

    static inline Event<> ItemCatalogUpdatedEvent;

    std::vector<ItemCatalogItemDefinition> Items;

    /// Empty until the first load. Every load replaces its items.
    static const ItemCatalog& Singleton();
    /// Raises the event if that is a change.
    static void SetSingleton(ItemCatalog catalog);
    /// Without a readable cache, the shipped catalogue.
    static Task<> LoadCachedItemCatalogAsync();
    static Task<> LoadCloudItemCatalogAsync();
    static const JsonSchema<ItemCatalog>& Schema();

    const ItemCatalogItemDefinition* TryGetDefinition(std::string_view definitionId) const;
    std::string ToString() const;
};

} // namespace pw
