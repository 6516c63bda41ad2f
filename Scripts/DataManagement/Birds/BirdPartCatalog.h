#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"
#include "Scripts/DataManagement/Birds/BirdPartSet.h"

namespace pw {

/// Every known part set, and the player's pool: which of the parts they have discovered or collected.
/// Pointers to sets and parts hold until another catalogue is processed.
class BirdPartCatalog {
public:
    using PoolStatus = pw::PoolStatus;
    /// By set id.
    using Sets = OrderedMap<std::string, BirdPartSet>;
    /// By part id.
    using Pool = OrderedMap<std::string, PoolStatus>;

    static inline Event<> PartCatalogsUpdatedEvent;
    static inline Event<> PartsPoolUpdatedEvent;

    /// Builds the catalogue from the sets shipped with the game.
    static Task<> LoadBasePartsCatalogAsync();
    static void ProcessCatalog(Sets sets);
    /// Raises the event only if the pool changes.
    static void ProcessPool(Pool pool);

    static const Sets& GlobalPartSets();
    static const BirdPartSet* TryGetPartSet(const std::string& setId);
    /// Throws `MissingReferenceException` for an unknown id.
    static const BirdPartSet& GetPartSet(const std::string& setId);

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

    static PoolStatus GetPoolStatus(const std::string& partId);
};

} // namespace pw
