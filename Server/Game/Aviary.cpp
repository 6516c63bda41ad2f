/*
 * Keeps a player's bird slots, equipped bird and pending re-roll as one JSON entity of the
 * account. Load builds it in memory, callers change that copy, and a change lasts only once Save
 * has written the entity back. Save makes the stored form; Write makes the game's form, which
 * leaves out the equipped id and the re-roll.
 */
#include "Server/Game/Aviary.h"

namespace pw::server {
namespace {

constexpr auto EntityType = "aviary";

} // namespace

Aviary Aviary::Load(const Account& player) {
    Aviary aviary;
    const Json json = player.ReadEntity(EntityType);
    if (json.is_null()) {
        // The default is built again on each load until something saves it. front() needs
        // StartingAviarySlots to be at least 1.
        aviary.Slots.resize(rules::StartingAviarySlots);
        aviary.EquippedId = aviary.Slots.front().emplace(Bird::Starter()).Id;
        return aviary;
    }
    // A null stands for an empty slot, so birds keep their positions across a save and a load.
    for (const Json& bird : json.at("slots"))
        aviary.Slots.push_back(bird.is_null() ? Slot() : Bird::Read(bird));
    aviary.EquippedId = json.at("equipped");
    if (const auto offer = json.find("re_roll"); offer != json.end())
        aviary.ReRoll = {offer->at("bird"), offer->at("egg")};
    return aviary;
}

void Aviary::Save(Account& player) const {
    Json json{{"equipped", EquippedId}};
    for (const Slot& slot : Slots)
        json["slots"].push_back(slot ? slot->Write() : Json());
    if (ReRoll)
        json["re_roll"] = {{"bird", ReRoll->BirdId}, {"egg", ReRoll->EggDefinitionId}};
    player.WriteEntity(EntityType, json);
}

Aviary::Slot* Aviary::FindSlotOf(std::string_view birdId) {
    // The pointer returned leads into Slots, so resizing Slots invalidates it.
    const auto slot = std::ranges::find_if(Slots, [&](const Slot& slot) { return slot && slot->Id == birdId; });
    return slot == Slots.end() ? nullptr : &*slot;
}

Aviary::Slot* Aviary::FindFreeSlot() {
    const auto slot = std::ranges::find(Slots, false, &Slot::has_value);
    return slot == Slots.end() ? nullptr : &*slot;
}

const Bird& Aviary::Equipped() {
    const Slot* slot = FindSlotOf(EquippedId);
    if (!slot)
        throw std::logic_error("The equipped bird is not in the aviary");
    return **slot;
}

Json Aviary::Write() const {
    Json slots = Json::array();
    for (const Slot& slot : Slots)
        slots.push_back({{"bird", slot ? slot->Write() : Json()}});
    return {{"slots", std::move(slots)}, {"immutable_slots", Json::array()}};
}

} // namespace pw::server
