#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"

#include "Platform/Assets/Assets.h"

namespace pw {

namespace {

BirdPartCatalog::Pool BuiltInPool() {
    using enum BirdPart::PartType;
    BirdPartCatalog::Pool pool;
    for (const auto type : {Body, Wings, Trail, Palette, CupSound})
        pool[rules::PartId(rules::StarterSetId, type)] = PoolStatus::Collected;
    return pool;
}

BirdPartCatalog::Sets s_sets;
BirdPartCatalog::Pool s_globalPool = BuiltInPool();

} // namespace

Task<> BirdPartCatalog::LoadBasePartsCatalogAsync() {
    Sets sets;
    for (const std::string& key : Assets::KeysWithLabel("BirdPartSet")) {
        auto set = FromJson<BirdPartSet>(ParseJson(Assets::Read(key)));
        set.UpdatePartSetIdOnParts();
        if (sets.count(set.SetId) > 0)
            throw ArgumentException("'" + key + "' repeats the part set id '" + set.SetId + "'.");
        sets[set.SetId] = set;
    }
    ProcessCatalog(std::move(sets));
    co_return;
}

void BirdPartCatalog::ProcessCatalog(Sets sets) {
    s_sets.swap(sets);
    PartCatalogsUpdatedEvent.Raise();
}

void BirdPartCatalog::ProcessPool(Pool pool) {
    s_globalPool.swap(pool);
    if (s_globalPool != pool)
        PartsPoolUpdatedEvent.Raise();
}

const BirdPartCatalog::Sets& BirdPartCatalog::GlobalPartSets() {
    return s_sets;
}

const BirdPartSet* BirdPartCatalog::TryGetPartSet(const std::string& setId) {
    const auto found = s_sets.find(setId);
    return found != s_sets.end() ? &found->second : nullptr;
}

const BirdPartSet& BirdPartCatalog::GetPartSet(const std::string& setId) {
    if (const BirdPartSet* set = TryGetPartSet(setId))
        return *set;
    throw MissingReferenceException("There is no part set '" + setId + "'.");
}

PoolStatus BirdPartCatalog::GetPoolStatus(const std::string& partId) {
    const auto found = s_globalPool.find(partId);
    return found != s_globalPool.end() ? found->second : PoolStatus::Undiscovered;
}

} // namespace pw
