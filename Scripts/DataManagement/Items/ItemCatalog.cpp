/*
 * Keeps the current item definitions in one shared catalogue and fills it from the cache, the
 * shipped file or the backend. Each of these sources ends in `SetSingleton`, which replaces the
 * catalogue and raises the event if the content differs. A cloud load also writes the cache that
 * the next cached load reads.
 */
#include "Scripts/DataManagement/Items/ItemCatalog.h"

#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"
#include "Scripts/DataManagement/DataFiles.h"
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"

namespace pw {

namespace {

using Definition = ItemCatalogItemDefinition;

constexpr const char* CategoryKey = "category";
constexpr CacheFile Cache(ItemCatalog::LocalItemCatalogCacheFileName);

ItemCatalog s_singleton;

/// Skips the elements that have no category.
struct ItemsListConverter {
    static Json Write(const std::vector<Definition>& items) { return ToJson(items); }

    static void Read(const Json& json, std::vector<Definition>& items) {
        items.clear();
        for (const Json& element : FromJson<std::vector<Json>>(json)) {
            // Converted before the category is checked, so a malformed element fails the whole
            // read even if it would have been skipped.
            auto definition = FromJson<Definition>(element);
            if (element.contains(CategoryKey))
                items.push_back(std::move(definition));
        }
    }
};

} // namespace

const JsonSchema<Definition>& ItemCatalogItemDefinition::Schema() {
    static const JsonSchema<Definition> schema{
        {"defId", &Definition::DefinitionId}, {"name", &Definition::Name},
        {"desc", &Definition::Description},   {CategoryKey, &Definition::Category},
        {"buyPrice", &Definition::_buyPrice}, {"stackable", &Definition::IsStackable},
        {"version", &Definition::Version},
    };
    return schema;
}

// An item priced only in other currencies also gives `NoPrice`, while a Bux price of 0 stays 0.
int ItemCatalogItemDefinition::BuxPrice() const {
    const auto price = _buyPrice.find(SkimmoAccountDetails::BuxKey);
    return price != _buyPrice.end() ? price->second : NoPrice;
}

std::string ItemCatalogItemDefinition::ToString() const {
    return DumpJson(ToJson(*this));
}

const JsonSchema<ItemCatalog>& ItemCatalog::Schema() {
    static const JsonSchema<ItemCatalog> schema{{"items", &ItemCatalog::Items, JsonVia<ItemsListConverter>()}};
    return schema;
}

const ItemCatalog& ItemCatalog::Singleton() {
    return s_singleton;
}

void ItemCatalog::SetSingleton(ItemCatalog catalog) {
    // Compares the JSON because `==` on definitions looks only at the id and would miss a new
    // price or name. This must come before the move, which empties `catalog`.
    const bool isChange = ToJson(s_singleton) != ToJson(catalog);
    s_singleton = std::move(catalog);
    if (isChange)
        ItemCatalogUpdatedEvent.Raise();
}

Task<> ItemCatalog::LoadCachedItemCatalogAsync() {
    // The conversion finishes before `SetSingleton` is called, so a cache that cannot be converted
    // leaves the catalogue as it was and the shipped file is loaded instead.
    if (Cache.TryLoad([](const Json& cached) { SetSingleton(FromJson<ItemCatalog>(cached)); })) {
        Log::Info("Loaded cached Item Catalog: {0}", s_singleton.ToString());
        co_return;
    }
    SetSingleton(FromJson<ItemCatalog>(ReadShippedDataFile(BaseItemCatalogKey)));
    Log::Info("Loaded Base Item Catalog: {0}", s_singleton.ToString());
}

Task<> ItemCatalog::LoadCloudItemCatalogAsync() {
    try {
        const auto asking = BrainCloudClientSessionManager::Singleton()->GetItemCatalog();
        const Json definitions = co_await asking;
        // The answer is the bare list and not an object with "items", so `ItemsListConverter` does
        // not filter it.
        SetSingleton({FromJson<std::vector<Definition>>(definitions)});
        Log::Info("Loaded cloud ItemCatalog: {0}", s_singleton.ToString());
        Cache.Write(ToJson(s_singleton));
        Log::Info("Saved item catalog cache to '{0}'", Cache.Path());
    } catch (const std::exception& error) {
        // Also reached when only the cache write fails. The new catalogue is then already in use,
        // though the caller sees a failed load.
        Log::Exception(error);
        throw;
    }
}

// The pointer leads into `Items`, so one taken from the singleton must not be kept across a
// `SetSingleton`.
const Definition* ItemCatalog::TryGetDefinition(std::string_view definitionId) const {
    const auto found = std::ranges::find(Items, definitionId, &Definition::DefinitionId);
    return found != Items.end() ? &*found : nullptr;
}

std::string ItemCatalog::ToString() const {
    return fmt::to_string(fmt::join(Items | std::views::transform(&Definition::ToString), ", "));
}

} // namespace pw
