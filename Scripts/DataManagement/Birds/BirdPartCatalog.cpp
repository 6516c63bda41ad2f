/*
 * Builds the catalogue of part sets from shipped assets, a cache file or the session, and answers
 * lookups by set id and part id. Each source yields a map of sets that goes through
 * ProcessCatalog, which derives the index of parts and replaces both shared maps together. The
 * index holds plain pointers to parts that the sets own, so the two maps must change as a pair.
 */
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"

#include "Platform/Assets/Assets.h"
#include "Scripts/DataManagement/DataFiles.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

namespace {

constexpr const char* SetsKey = "sets";
constexpr CacheFile Cache(BirdPartCatalog::LocalPartsCatalogCacheFileName);

BirdPartCatalog::Sets s_sets;
BirdPartCatalog::Parts s_globalPartCatalog;

template <class T>
std::string ListKind() {
    const std::vector<const T*> parts = BirdPartCatalog::PartsOfKind<T>();
    std::string text = fmt::format("{0} {1}(s):\n", parts.size(), TypeName<T>());
    // Indices are padded to three digits, so the eighth part is listed as "007 - ...".
    for (size_t index = 0; index < parts.size(); ++index)
        text += fmt::format("{0:03} - {1}\n", index, parts[index]->ToString());
    return text + "\n";
}

} // namespace

Task<> BirdPartCatalog::LoadBasePartsCatalogAsync() {
    Sets sets;
    for (const std::string& key : Assets::KeysWithLabel("BirdPartSet")) {
        auto set = FromJson<BirdPartSet>(ParseJson(Assets::Read(key)));
        // ProcessCatalog forms part ids from the PartSetId of each part, so the parts need their
        // set's id before that.
        set.UpdatePartSetIdOnParts();
        // The assignment below would silently replace an earlier set with the same id. A throw
        // here leaves the current catalogue in place, since nothing is processed until every asset
        // is read.
        if (sets.count(set.SetId) > 0)
            throw ArgumentException("'" + key + "' repeats the part set id '" + set.SetId + "'.");
        sets[set.SetId] = set;
    }
    ProcessCatalog(std::move(sets));
    co_return;
}

Task<> BirdPartCatalog::LoadCachedPartsCatalogAsync() {
    if (!Cache.TryLoad([](const Json& cached) { ProcessCatalog(ReadSets(cached)); }))
        co_await LoadBasePartsCatalogAsync();
}

Task<> BirdPartCatalog::LoadCloudPartsCatalogAsync() {
    const auto asking = SkimmoClientSessionManager::Singleton()->GetPartsCatalog();
    Sets sets = co_await asking;
    ProcessCatalog(std::move(sets));
    Log::Info("Updating parts catalog cache at '{0}'", Cache.Path());
    // Written from the processed sets, so a catalogue that ProcessCatalog rejects never reaches
    // the cache. The outer "sets" key is the one that ReadSets looks up.
    Cache.Write({{SetsKey, ToJson(s_sets)}});
    Log::Info("Saved parts catalog cache to '{0}'", Cache.Path());
}

BirdPartCatalog::Sets BirdPartCatalog::ReadSets(const Json& catalog) {
    return FromJson<Sets>(catalog.at(SetsKey));
}

void BirdPartCatalog::ProcessCatalog(std::string_view catalogJsonString) {
    ProcessCatalog(ReadSets(ParseJson(catalogJsonString)));
}

void BirdPartCatalog::ProcessCatalog(Sets sets) {
    // The index is filled in a local map first, so a repeated id throws before either shared map
    // is touched.
    Parts parts;
    for (const auto& [setId, set] : sets) {
        for (const BirdPart* part : set.Parts()) {
            if (!parts.insert({part->PartId(), part}).second)
                throw ArgumentException("The set '" + setId + "' repeats the part id '" + part->PartId() + "'.");
        }
    }
    // The parts live on the heap behind shared pointers, so swapping the maps does not move them
    // and the new index stays valid. The previous sets and index survive in the locals while the
    // handlers run, and are released afterwards.
    s_sets.swap(sets);
    s_globalPartCatalog.swap(parts);
    PartCatalogsUpdatedEvent.Raise();
}

const BirdPartCatalog::Sets& BirdPartCatalog::GlobalPartSets() {
    return s_sets;
}

const BirdPartCatalog::Parts& BirdPartCatalog::GlobalPartCatalog() {
    return s_globalPartCatalog;
}

const BirdPartSet* BirdPartCatalog::TryGetPartSet(const std::string& setId) {
    const auto found = s_sets.find(setId);
    return found != s_sets.end() ? &found->second : nullptr;
}

const BirdPart* BirdPartCatalog::TryGetPart(const std::string& partId) {
    const auto found = s_globalPartCatalog.find(partId);
    return found != s_globalPartCatalog.end() ? found->second : nullptr;
}

const BirdPartSet& BirdPartCatalog::GetPartSet(const std::string& setId) {
    if (const BirdPartSet* set = TryGetPartSet(setId))
        return *set;
    throw MissingReferenceException("There is no part set '" + setId + "'.");
}

const BirdPart& BirdPartCatalog::GetPart(const std::string& partId) {
    if (const BirdPart* part = TryGetPart(partId))
        return *part;
    throw MissingReferenceException("There is no part '" + partId + "'.");
}

std::string BirdPartCatalog::ToString() {
    return ListKind<BirdPartBody>() + ListKind<BirdPartWings>() + ListKind<BirdPartPalette>() +
           ListKind<BirdPartTrail>() + ListKind<BirdPartCupSound>();
}

} // namespace pw
