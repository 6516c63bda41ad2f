#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"
#include "Scripts/DataManagement/Birds/Bird.h"

namespace pw {

/// The player's birds. The backend owns the aviary; this is the game's copy, cached between runs.
class Aviary {
public:
    struct Slot {
        std::optional<pw::Bird> Bird;

        static const JsonSchema<Slot>& Schema();
    };

    static constexpr const char* LocalAviaryCacheFileName = "AviaryCache.json";

    /// None until the first load. Every load replaces it, so copy a bird rather than point to it.
    static std::optional<Aviary> Instance;
    /// Menus that find this set reload from the backend.
    static inline bool IsOutOfSync = true;
    static inline Event<> AviaryUpdatedEvent;

    Aviary() = default;
    Aviary(std::vector<Slot> slots, std::vector<Slot> immutableSlots);

    /// Without a readable cache, a new player's aviary.
    static Task<> LoadCachedAviaryAsync();
    static Task<> LoadCloudAviaryAsync();
    /// Makes it the current one, and raises the event if that is a change.
    static void ProcessAviary(Aviary aviary);
    static void ProcessAviary(std::string_view aviaryJsonString);
    /// For when the account changes: deletes the cache and goes back to a new player's aviary, out of sync.
    static void Forget();
    static const JsonSchema<Aviary>& Schema();

    const std::vector<Slot>& Slots() const { return _slots; }
    const std::vector<Slot>& ImmutableSlots() const { return _immutableSlots; }

private:
    std::vector<Slot> _slots;
    std::vector<Slot> _immutableSlots;
};

} // namespace pw
