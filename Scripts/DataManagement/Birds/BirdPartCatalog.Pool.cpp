/*
 * Keeps the player's pool, a map from part id to status, which begins with the starter set's parts
 * as collected. A cached pool, a pool from the session and newly discovered ids all pass through
 * ProcessPool, which swaps the new map in and raises the update event on a difference. The cloud
 * and discovery paths then write the current map to the cache file.
 */
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"

#include "Scripts/DataManagement/DataFiles.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

namespace {

constexpr CacheFile Cache(BirdPartCatalog::LocalPartsPoolCacheFileName);
// Indexed by the value of PoolStatus, so the order must match the enum: "collected" at index 2 is
// read as Collected.
constexpr std::array StatusNames{"undiscovered", "discovered", "collected"};

BirdPartCatalog::Pool BuiltInPool() {
    using enum BirdPart::PartType;
    BirdPartCatalog::Pool pool;
    for (const auto type : {Body, Wings, Trail, Palette, CupSound})
        pool[rules::PartId(rules::StarterSetId, type)] = PoolStatus::Collected;
    return pool;
}

BirdPartCatalog::Pool s_globalPool = BuiltInPool();

} // namespace

Json JsonConverter<PoolStatus>::Write(PoolStatus status) {
    return StatusNames.at(static_cast<size_t>(status));
}

void JsonConverter<PoolStatus>::Read(const Json& json, PoolStatus& status) {
    const auto name = std::ranges::find(StatusNames, FromJson<std::string>(json));
    if (name == StatusNames.end())
        throw JsonException(DumpJson(json) + " is no pool status.");
    status = static_cast<PoolStatus>(name - StatusNames.begin());
}

Task<> BirdPartCatalog::LoadCachedPartsPoolAsync() {
    const bool isLoaded = Cache.TryLoad([](const Json& cached) {
        Log::Info("Loading local parts pool cache from '{0}'...", Cache.Path());
        ProcessPool(FromJson<Pool>(cached));
    });
    if (isLoaded)
        Log::Info("Successfully loaded local parts pool cache from '{0}'", Cache.Path());
    else
        Log::Warning("No cached parts pool found at path: {0}", Cache.Path());
    co_return;
}

Task<> BirdPartCatalog::LoadCloudPartsPoolAsync() {
    try {
        const auto asking = SkimmoClientSessionManager::Singleton()->GetPartsPool();
        Pool pool = co_await asking;
        ProcessPool(std::move(pool));
        co_await WriteCachedPartsPoolAsync();
        // Cleared only once the pool is in place and cached; an earlier exception leaves the flag
        // as it was.
        PartsPoolIsOutOfSync = false;
    } catch (const std::exception& error) {
        Log::Exception(error);
        throw;
    }
}

Task<> BirdPartCatalog::WriteCachedPartsPoolAsync() {
    Log::Info("Updating parts pool cache at '{0}'", Cache.Path());
    Cache.Write(ToJson(s_globalPool));
    Log::Info("Saved parts pool cache to '{0}'", Cache.Path());
    co_return;
}

void BirdPartCatalog::ClearCachedPartsPool() {
    Cache.Delete();
}

void BirdPartCatalog::ForgetPartsPool() {
    ClearCachedPartsPool();
    // Comes before ProcessPool, so that handlers of its event already find the flag set.
    MarkPartsPoolOutOfSync();
    ProcessPool(BuiltInPool());
}

void BirdPartCatalog::ProcessPool(Pool pool) {
    // After the swap `pool` holds the previous entries for the comparison, and handlers already
    // read the new ones.
    s_globalPool.swap(pool);
    if (s_globalPool != pool)
        PartsPoolUpdatedEvent.Raise();
}

Task<> BirdPartCatalog::DiscoverPartIds(std::vector<std::string> discoveredPartIds) {
    // Works on a copy, because ProcessPool detects a change only against the untouched global map.
    // The max below relies on the enum's ascending order: Collected stays, and an unlisted part
    // rises to Discovered.
    Pool pool = s_globalPool;
    for (const std::string& id : discoveredPartIds)
        pool[id] = std::max(GetPoolStatus(id), PoolStatus::Discovered);
    ProcessPool(std::move(pool));
    co_await WriteCachedPartsPoolAsync();
}

PoolStatus BirdPartCatalog::GetPoolStatus(const std::string& partId) {
    const auto found = s_globalPool.find(partId);
    return found != s_globalPool.end() ? found->second : PoolStatus::Undiscovered;
}

std::optional<PoolStatus> BirdPartCatalog::TryGetPoolStatus(const std::string& partId) {
    // An existing entry is left alone. The first query for an unlisted id gives none, the second
    // Undiscovered, and neither raises the event.
    const auto [entry, isNew] = s_globalPool.emplace(partId, PoolStatus::Undiscovered);
    return isNew ? std::nullopt : std::optional(entry->second);
}

bool BirdPartCatalog::HasNewPartsPending() {
    return std::ranges::any_of(GlobalPartCatalog(), [](const auto& entry) { return entry.second->IsNewlyCollected(); });
}

} // namespace pw
