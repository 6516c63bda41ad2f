/*
 * Holds the player's items, changes them locally when something is awarded or removed, and
 * replaces them with the backend's list when that is loaded. A local change marks the inventory as
 * out of sync, writes the cache and raises the event, in that order. A cloud load clears the mark
 * once the new list is in place. Items read from JSON pass through the `UserItem` constructor, so
 * its quantity rules hold for them too.
 */
#include "Scripts/DataManagement/Items/UserItemInventory.h"

#include "Scripts/DataManagement/DataFiles.h"
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"

namespace pw {

namespace {

constexpr const char* DefinitionKey = "itemDef";
constexpr CacheFile Cache(UserItemInventory::LocalInventoryCacheFileName);

/// An item as it is stored, before the rules of its constructor are applied.
struct StoredItem : UserItem {
    // Since `StoredItem` is a type of its own, it is converted by this field list.
    // `JsonConverter<UserItem>` relies on that, as converting a `UserItem` there would call itself
    // without end.
    static const JsonSchema<StoredItem>& Schema() {
        static const JsonSchema<StoredItem> schema{
            {"itemId", &UserItem::ItemId},
            {"defId", &UserItem::DefinitionId},
            {"quantity", &UserItem::Quantity},
            {"version", &UserItem::Version},
            {DefinitionKey, &UserItem::ItemDefinition},
            {"itemData", &UserItem::ItemData},
            {"stackable", &UserItem::IsStackable},
        };
        return schema;
    }
};

} // namespace

UserItem::UserItem(const ItemCatalogItemDefinition& definition, std::uint32_t quantity, Json itemData)
    : DefinitionId(definition.DefinitionId),
      Quantity(definition.IsStackable ? quantity : 1),
      Version(definition.Version),
      ItemDefinition(definition),
      ItemData(std::move(itemData)),
      IsStackable(definition.IsStackable) {
    // Checks the parameter and not the member, so 0 is refused even for an item that does not
    // stack, whose `Quantity` is already 1 here.
    if (quantity == 0)
        throw ArgumentOutOfRangeException("Item quantity must be positive integer", "quantity");
}

std::string UserItem::ToString() const {
    return fmt::format("{0}:{1}.{2} ({3})", DefinitionId, ItemId.value_or(""), Version, Quantity);
}

Json JsonConverter<UserItem>::Write(const UserItem& item) {
    // With nulls written, an item without an `ItemId` keeps an explicit null under "itemId".
    return ToJson(StoredItem{item}, WithNulls);
}

void JsonConverter<UserItem>::Read(const Json& json, UserItem& item) {
    const auto stored = FromJson<StoredItem>(json);
    // `value` gives null both for a missing key and for a stored null, so this refuses either.
    if (json.value(DefinitionKey, Json()).is_null())
        throw ArgumentException("ItemDefinition cannot be null", DefinitionKey);

    // The definition supplies what the text leaves out, and decides the quantity.
    const UserItem constructed(stored.ItemDefinition, stored.Quantity);
    StoredItem merged{constructed};
    // Reads the same text a second time, over the constructed item, so fields in the text replace
    // those from the definition and the others stay.
    ReadJson(json, merged);
    item = merged;
    // The second read also brought back the raw quantity. For an item that does not stack and is
    // stored with 5, `merged` holds 5 and this restores the constructor's 1.
    item.Quantity = constructed.Quantity;
}

const JsonSchema<UserItemInventory>& UserItemInventory::Schema() {
    static const JsonSchema<UserItemInventory> schema{{"items", &UserItemInventory::_items}};
    return schema;
}

UserItemInventory& UserItemInventory::Singleton() {
    static UserItemInventory inventory;
    return inventory;
}

std::vector<UserItem> UserItemInventory::Eggs() const {
    // Filters a copy, so the inventory is untouched and the result outlives later changes.
    std::vector<UserItem> eggs = _items;
    std::erase_if(eggs, [](const UserItem& item) { return item.ItemDefinition.Category != ItemCategories::Eggs; });
    return eggs;
}

std::string UserItemInventory::ToString() const {
    return fmt::to_string(fmt::join(_items | std::views::transform(&UserItem::ToString), ", "));
}

void UserItemInventory::SetItems(std::vector<UserItem> items) {
    // Compares JSON because `UserItem` has no `==`. The order counts, so the same items in another
    // order are a change.
    const bool isChange = ToJson(_items) != ToJson(items);
    _items = std::move(items);
    if (isChange)
        InventoryUpdatedEvent.Raise();
}

void UserItemInventory::AwardLocalItem(const std::string& itemDefinitionId, std::uint32_t count) {
    if (count == 0)
        throw ArgumentOutOfRangeException("Count must be a positive integer", "count");

    // Only a stackable item can take more units. A match is raised in place and needs no entry in
    // the catalogue.
    const auto stack = std::ranges::find_if(
        _items, [&](const UserItem& item) { return item.IsStackable && item.DefinitionId == itemDefinitionId; });
    if (stack != _items.end()) {
        stack->Quantity += count;
    } else if (const auto* definition = ItemCatalog::Singleton().TryGetDefinition(itemDefinitionId)) {
        // For a count of 3, a stackable definition adds one item with quantity 3. Any other adds
        // three items, each of which the constructor limits to quantity 1.
        _items.insert(_items.end(), definition->IsStackable ? 1 : count, UserItem(*definition, count));
    } else {
        throw MissingReferenceException("Could not find an item definition with ID '" + itemDefinitionId +
                                        "' in the catalog.");
    }
    Log::Info("Updated inventory {0}", ToString());
    OnChangedLocally();
}

void UserItemInventory::RemoveLocalItem(const std::string& itemId) {
    // An `ItemId` that is none equals no string, so an item awarded here cannot be removed this
    // way until the backend has given it an id.
    const auto item = std::ranges::find_if(_items, [&](const UserItem& each) { return each.ItemId == itemId; });
    if (item == _items.end())
        throw MissingReferenceException("Item with ID '" + itemId + "' could not be found.");
    _items.erase(item);
    OnChangedLocally();
}

void UserItemInventory::OnChangedLocally() const {
    MarkInventoryOutOfSync();
    // Or an egg won offline would be gone after a restart, and a hatched one back.
    LogExceptions([this] { Cache.Write(ToJson(*this)); });
    // Comes last and is reached even if the cache could not be written, as that failure is only
    // logged.
    InventoryUpdatedEvent.Raise();
}

void UserItemInventory::ClearCache() {
    Cache.Delete();
}

// `SetItems` does not write the cache, so the deleted file is not created again. The mark is set
// before the event can be raised, so listeners already find the inventory out of sync.
void UserItemInventory::Forget() {
    ClearCache();
    MarkInventoryOutOfSync();
    Singleton().SetItems({});
}

Task<> UserItemInventory::LoadCachedInventoryAsync() {
    // `IsOutOfSync` is left alone, so cached items do not keep menus from asking the backend. A
    // cache that fails to convert throws before the assignment and leaves the items as they were.
    if (!Cache.TryLoad([](const Json& cached) { Singleton() = FromJson<UserItemInventory>(cached); })) {
        Log::Info("No cached UserItemInventory found. Items list will be empty.");
        co_return;
    }
    Log::Info("Loaded cached UserItemInventory: {0}", Singleton().ToString());
    // Raised after every successful read, even if the items are the same as before.
    InventoryUpdatedEvent.Raise();
}

Task<> UserItemInventory::LoadCloudInventoryAsync() {
    if (IsLoadingCloudInventory) {
        Log::Warning("Skipping LoadCloudInventoryAsync call because loading inventory is already in progress");
        co_return;
    }
    IsLoadingCloudInventory = true;
    // Clears the flag on every way out, including an exception. Otherwise one failed request would
    // make all later loads end at the check above.
    const Finally endLoading([] { IsLoadingCloudInventory = false; });

    const auto asking = BrainCloudClientSessionManager::Singleton()->GetUserItemInventory();
    const Json listed = co_await asking;
    Singleton().SetItems(FromJson<std::vector<UserItem>>(listed));
    // Reached only after the request and the conversion have succeeded, so a failed load leaves
    // the mark as it was.
    IsOutOfSync = false;
    const Json inventory = ToJson(Singleton());
    Log::Info("Loaded cloud UserItemInventory: {0}", DumpJson(inventory));
    // If this throws, the load counts as failed, but the new items are already in use.
    Cache.Write(inventory);
}

} // namespace pw
