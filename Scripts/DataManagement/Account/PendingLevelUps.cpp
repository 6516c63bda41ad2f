/*
 * Keeps the list as one JSON text under a single preferences key and holds nothing in memory. Add
 * and Remove each read the whole list, change it and write it back, and an empty list is stored as
 * no key at all.
 */
#include "Scripts/DataManagement/Account/PendingLevelUps.h"

#include "Platform/Core/KeyValueStore.h"
#include "Platform/Core/Log.h"

#include <algorithm>

namespace pw::PendingLevelUps {

namespace {

void Write(const std::vector<Entry>& entries) {
    if (entries.empty())
        PreferencesStore().DeleteKey(StoreKey);
    else
        PreferencesStore().SetString(StoreKey, DumpJson(ToJson(entries)));
}

} // namespace

const JsonSchema<Entry>& Entry::Schema() {
    static const JsonSchema<Entry> schema{
        {"level", &Entry::Level},
        {"discovered_parts", &Entry::DiscoveredParts},
    };
    return schema;
}

std::vector<Entry> Read() {
    const std::string text = PreferencesStore().GetString(StoreKey);
    if (text.empty())
        return {};
    try {
        return FromJson<std::vector<Entry>>(ParseJson(text));
    } catch (const JsonException& error) {
        // The unreadable text stays in the store until the next Add replaces it.
        Log::Error("The levels waiting to be shown are unreadable, so they are not shown. {0}", error.what());
        return {};
    }
}

void Add(Entry entry) {
    std::vector<Entry> entries = Read();
    // The first entry wins: the parts that come with a second one for the same level are dropped.
    if (std::ranges::find(entries, entry.Level, &Entry::Level) != entries.end())
        return;
    entries.push_back(std::move(entry));
    Write(entries);
}

void Remove(int level) {
    std::vector<Entry> entries = Read();
    // Without a match there is nothing to write.
    if (std::erase_if(entries, [level](const Entry& entry) { return entry.Level == level; }) > 0)
        Write(entries);
}

void Forget() {
    PreferencesStore().DeleteKey(StoreKey);
}

} // namespace pw::PendingLevelUps
