/*
 * Holds the current aviary in one static instance, which the cache, the backend and an account
 * change all replace through ProcessAviary. That makes it the single place where listeners are
 * told of a change. A backend load also rewrites the cache and clears the out-of-sync flag.
 */
#include "Scripts/DataManagement/Birds/Aviary.h"

#include "Scripts/DataManagement/DataFiles.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

namespace {

constexpr CacheFile Cache(Aviary::LocalAviaryCacheFileName);

// The first slot holds the default bird and the others are empty, so there must be at least one
// starting slot.
Aviary FirstAviary() {
    std::vector<Aviary::Slot> slots(rules::StartingAviarySlots);
    slots.front().Bird = Bird::DefaultBird;
    return {std::move(slots), {}};
}

} // namespace

std::optional<Aviary> Aviary::Instance;

const JsonSchema<Aviary::Slot>& Aviary::Slot::Schema() {
    static const JsonSchema<Slot> schema{{"bird", &Slot::Bird}};
    return schema;
}

const JsonSchema<Aviary>& Aviary::Schema() {
    static const JsonSchema<Aviary> schema{{"slots", &Aviary::_slots}, {"immutable_slots", &Aviary::_immutableSlots}};
    return schema;
}

Aviary::Aviary(std::vector<Slot> slots, std::vector<Slot> immutableSlots)
    : _slots(std::move(slots)), _immutableSlots(std::move(immutableSlots)) {}

void Aviary::ProcessAviary(Aviary aviary) {
    // The JSON forms are compared because Bird's equality leaves out name and rarity, so a renamed
    // bird still raises the event.
    const bool isChange = ToJson(Instance) != ToJson(aviary);
    Instance = std::move(aviary);
    if (isChange)
        AviaryUpdatedEvent.Raise();
}

void Aviary::ProcessAviary(std::string_view aviaryJsonString) {
    ProcessAviary(FromJson<Aviary>(ParseJson(aviaryJsonString)));
}

Task<> Aviary::LoadCachedAviaryAsync() {
    Aviary aviary = FirstAviary();
    Cache.TryLoad([&](const Json& cached) { aviary = FromJson<Aviary>(cached); });
    ProcessAviary(std::move(aviary));
    co_return;
}

Task<> Aviary::LoadCloudAviaryAsync() {
    const auto asking = SkimmoClientSessionManager::Singleton()->GetAviary();
    Aviary aviary = co_await asking;
    ProcessAviary(std::move(aviary));
    Log::Info("Updating aviary cache at '{0}'", Cache.Path());
    Cache.Write(ToJson(Instance, WithNulls));
    Log::Info("Saved aviary cache to '{0}'", Cache.Path());
    // Cleared last, so a fetch that throws leaves the flag set.
    IsOutOfSync = false;
}

void Aviary::Forget() {
    Cache.Delete();
    IsOutOfSync = true;
    ProcessAviary(FirstAviary());
}

} // namespace pw
