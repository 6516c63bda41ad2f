/*
 * Carries out what players do with birds: open an egg, re-roll, release and equip. Each script
 * loads the aviary from the player, changes that copy and saves it back, and a `Refusal` thrown
 * before the save leaves the stored aviary as it was. Opening an egg may leave a re-roll offer in
 * the aviary, which `ReRollBird` uses up.
 */
#include "Server/Common/Secrets.h"
#include "Server/Game/Aviary.h"
#include "Server/Game/Hatchery.h"
#include "Server/Game/Inventory.h"
#include "Server/Game/Payout.h"
#include "Server/Game/Statistics.h"
#include "Server/Operations/Operations.h"

namespace pw::server {
namespace {

const EggRecipe& RecipeOf(const Content& content, const std::string& definitionId) {
    const auto egg = content.Hatching.Eggs.find(definitionId);
    if (egg == content.Hatching.Eggs.end())
        throw Refusal("no such egg");
    return egg->second;
}

// The reference points into the given aviary, so a change through it lasts only once the caller
// saves that aviary.
Aviary::Slot& SlotOfRequestedBird(Aviary& aviary, const Call& call) {
    Aviary::Slot* slot = aviary.FindSlotOf(call.Args.Text("birdId"));
    if (!slot)
        throw Refusal("no such bird");
    return *slot;
}

/// Draws a bird unless one was promised, and marks its parts collected.
Bird Hatch(Call& call, const EggRecipe& recipe, const Json& promised = nullptr) {
    std::mt19937_64 random(std::hash<std::string>()(NewToken()));
    PartsPool pool = PartsPool::Load(call.Player);
    // A promised bird skips the draw, but its parts are collected in the pool below like those of
    // a drawn one.
    Bird bird = promised.is_null() ? DrawBird(call.Game, recipe, pool, random) : Bird::Read(promised);
    // Replaces the id even of a promised bird, so two eggs with the same promise hatch birds that
    // can be told apart.
    bird.Id = NewId();
    pool.Collect(bird);
    pool.Save(call.Player);
    return bird;
}

Json OpenEgg(Call& call) {
    const std::optional<Item> egg = TakeItem(call.Player, call.Args.Text("itemId"));
    if (!egg)
        throw Refusal("no such egg");
    Aviary aviary = Aviary::Load(call.Player);
    Aviary::Slot* slot = aviary.FindFreeSlot();
    if (!slot)
        throw Refusal("no bird slots available");

    const Bird bird = Hatch(call, RecipeOf(call.Game, egg->DefinitionId), egg->Data.value("bird", Json()));
    *slot = bird;
    // Opening any egg ends the previous offer, even when the new egg allows no re-roll.
    aviary.ReRoll.reset();
    if (!egg->Data.value("noReroll", false))
        aviary.ReRoll = {bird.Id, egg->DefinitionId};
    aviary.Save(call.Player);
    // A re-roll hatches no further egg, so only this counts.
    Statistics::CountHatch(call.Player);
    return {{"hatched_bird", bird.Write()}};
}

Json ReRollBird(Call& call) {
    Aviary aviary = Aviary::Load(call.Player);
    // Taking the offer out makes it good for one re-roll. A wrong birdId throws before the save,
    // so the stored offer survives that.
    const auto offer = std::exchange(aviary.ReRoll, std::nullopt);
    if (!offer || offer->BirdId != call.Args.Text("birdId"))
        throw Refusal("this bird cannot be re-rolled");

    const Bird bird = Hatch(call, RecipeOf(call.Game, offer->EggDefinitionId));
    // The request still names the old bird, which is how its slot is found. The new one takes the
    // same slot, so no free slot is needed.
    SlotOfRequestedBird(aviary, call) = bird;
    Json response{{"hatched_bird", bird.Write()}};
    // The old id is gone from the slots, so an equipped bird has to pass its place to the new one.
    if (aviary.EquippedId == offer->BirdId) {
        aviary.EquippedId = bird.Id;
        response["equipped_bird"] = bird.Write();
    }
    aviary.Save(call.Player);
    return response;
}

int XpValue(const Bird& bird, const Content& content) {
    int xp = 0;
    for (const std::string& partId : bird.PartIds()) {
        // A part that the content no longer knows adds nothing, and the bird can still be
        // released.
        if (const PartDefinition* part = content.FindPart(partId))
            xp += rules::XpValue(part->Rarity);
    }
    return xp;
}

Json ReleaseBird(Call& call) {
    Aviary aviary = Aviary::Load(call.Player);
    // Empties the slot in the local copy before the check for the equipped bird, whose refusal
    // comes before the save and so discards the change.
    const Bird bird = *std::exchange(SlotOfRequestedBird(aviary, call), std::nullopt);
    if (bird.Id == aviary.EquippedId)
        throw Refusal("the equipped bird cannot be released");
    // The offer would otherwise outlive its bird and point to one that no slot holds.
    if (aviary.ReRoll && aviary.ReRoll->BirdId == bird.Id)
        aviary.ReRoll.reset();
    aviary.Save(call.Player);

    Json rewards = PayRewards(call.Player, call.Game, {{.XP = XpValue(bird, call.Game)}});
    return {{"new_rewards", std::move(rewards)}, {"new_xp_total", call.Player.Xp}};
}

Json EquipBird(Call& call) {
    Aviary aviary = Aviary::Load(call.Player);
    // The lookup throws for a bird that is in no slot, so only a bird the player holds can be
    // equipped.
    aviary.EquippedId = SlotOfRequestedBird(aviary, call)->Id;
    aviary.Save(call.Player);
    return {{"bird", aviary.Equipped().Write()}};
}

} // namespace

void AddBirdScripts(Routes& routes) {
    routes.AddScript("client/OpenEgg", OpenEgg);
    routes.AddScript("client/ReRollBird", ReRollBird);
    routes.AddScript("client/ReleaseBird", ReleaseBird);
    routes.AddScript("client/EquipBird", EquipBird);
}

} // namespace pw::server
