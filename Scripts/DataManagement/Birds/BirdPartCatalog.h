#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"
#include "Scripts/DataManagement/Birds/BirdPartSet.h"

namespace pw {

/// Every known part set, and the player's pool: which of the parts they have discovered or collected.
/// Pointers to sets and parts hold until another catalogue is processed.
///
/// The bodies are split by duty: `.Pool` holds the player's side.
class BirdPartCatalog {
public:
    using PoolStatus = pw::PoolStatus;
    /// By set id.
    using Sets = OrderedMap<std::string, BirdPartSet>;
    /// These two by part id.
    using Parts = OrderedMap<std::string, const BirdPart*>;
    using Pool = OrderedMap<std::string, PoolStatus>;

    static constexpr const char* LocalPartsCatalogCacheFileName = "PartsCatalogCache.json";
    static constexpr const char* LocalPartsPoolCacheFileName = "PartsPoolCache.json";

    static inline Event<> PartCatalogsUpdatedEvent;
    static inline Event<> PartsPoolUpdatedEvent;

    /// Menus that find this set reload the pool from the backend.
    static inline bool PartsPoolIsOutOfSync = true;

    /// Builds the catalogue from the sets shipped with the game.
    static Task<> LoadBasePartsCatalogAsync();
    /// Without a readable cache, the shipped sets.
    static Task<> LoadCachedPartsCatalogAsync();
    static Task<> LoadCloudPartsCatalogAsync();
    /// Throws, changing nothing, if two parts share an id.
    static void ProcessCatalog(Sets sets);
    static void ProcessCatalog(std::string_view catalogJsonString);
    /// From the catalogue's JSON form, {"sets": {...}}.
    static Sets ReadSets(const Json& catalog);

    static const Sets& GlobalPartSets();
    static const Parts& GlobalPartCatalog();

    static const BirdPartSet* TryGetPartSet(const std::string& setId);
    static const BirdPart* TryGetPart(const std::string& partId);
    /// These two throw `MissingReferenceException` for an unknown id.
    static const BirdPartSet& GetPartSet(const std::string& setId);
    static const BirdPart& GetPart(const std::string& partId);

    /// None if the set lacks that kind. Throws for an unknown set.
    template <class T>
    static const T* GetPart(const std::string& setId) {
        return GetPartSet(setId).GetPart<T>();
    }

    /// None for an absent or unknown set too.
    template <class T>
    static const T* TryGetPart(const std::optional<std::string>& setId) {
        const BirdPartSet* set = setId ? TryGetPartSet(*setId) : nullptr;
        return set ? set->GetPart<T>() : nullptr;
    }

    /// All parts of one kind, in catalogue order.
    template <class T>
    static std::vector<const T*> PartsOfKind() {
        std::vector<const T*> parts;
        for (const auto& [setId, set] : GlobalPartSets()) {
            if (const T* part = set.template GetPart<T>())
                parts.push_back(part);
        }
        return parts;
    }

    static std::vector<const BirdPartBody*> BodyCatalog() { return PartsOfKind<BirdPartBody>(); }
    static std::vector<const BirdPartWings*> WingsCatalog() { return PartsOfKind<BirdPartWings>(); }
    static std::vector<const BirdPartPalette*> PaletteCatalog() { return PartsOfKind<BirdPartPalette>(); }
    static std::vector<const BirdPartTrail*> TrailCatalog() { return PartsOfKind<BirdPartTrail>(); }
    static std::vector<const BirdPartCupSound*> CupSoundCatalog() { return PartsOfKind<BirdPartCupSound>(); }

    /// Lists the parts, kind by kind.
    static std::string ToString();

    /// Without a readable cache the pool stays as it is, which at start-up is the starter bird's parts.
    static Task<> LoadCachedPartsPoolAsync();
    static Task<> LoadCloudPartsPoolAsync();
    static Task<> WriteCachedPartsPoolAsync();
    static void ClearCachedPartsPool();
    /// For when the account changes: deletes the cache and goes back to the starter bird's parts, out of sync.
    static void ForgetPartsPool();
    static void MarkPartsPoolOutOfSync() { PartsPoolIsOutOfSync = true; }
    /// Raises the event only if the pool changes.
    static void ProcessPool(Pool pool);
    /// Parts that are already discovered or collected stay so.
    static Task<> DiscoverPartIds(std::vector<std::string> discoveredPartIds);

    static PoolStatus GetPoolStatus(const std::string& partId);
    /// None for a part that the pool did not list; from then on it does, as undiscovered.
    static std::optional<PoolStatus> TryGetPoolStatus(const std::string& partId);
    static bool HasNewPartsPending();
};

template <>
struct JsonConverter<PoolStatus> {
    static Json Write(PoolStatus status);
    static void Read(const Json& json, PoolStatus& status);
};

} // namespace pw
