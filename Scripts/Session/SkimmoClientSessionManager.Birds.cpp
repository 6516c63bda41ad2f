/*
 * Runs the bird operations on the backend and fetches the parts catalogue, the parts pool and the
 * aviary. Each operation awaits its script, checks the reply for the expected result, then changes
 * local state and raises its event. Hatching, re-rolling and releasing also start reloads, and
 * await them last. Since a reload logs its own failure, a bird that was hatched is not reported as
 * failed just because the refresh did not work.
 */
#include "Scripts/Session/SkimmoClientSessionManager.h"

#include "Scripts/Session/ScriptReply.h"

namespace pw {

namespace {

constexpr const char* HatchedBirdKey = "hatched_bird";

Json BirdRequest(const std::optional<std::string>& birdId) {
    return {{"birdId", ToJson(birdId)}};
}

// A call can succeed while the script inside it refused. Without a bird in the reply, the script's
// own reason is thrown, or a general message if it gave none.
Bird HatchedBird(const BrainCloudResponse& response, const char* caller) {
    if (const auto bird = response.TrySelectTokenFromResponse<Bird>(HatchedBirdKey))
        return *bird;
    throw ScriptReply::Refusal(response, HatchedBirdKey, caller);
}

/// A call that got no answer may have hatched a bird all the same, so the local records can no longer be trusted.
Task<BrainCloudResponse> DoubtBelongingsOnFailure(Task<BrainCloudResponse> call) {
    try {
        // The co_await has to stand inside the try, since that is where a failed call throws. A
        // refusal within a successful reply does not pass through the catch: the callers throw it
        // later, and the records stay in sync.
        co_return co_await call;
    } catch (const BrainCloudException&) {
        UserItemInventory::MarkInventoryOutOfSync();
        BirdPartCatalog::MarkPartsPoolOutOfSync();
        Aviary::IsOutOfSync = true;
        throw;
    }
}

} // namespace

Task<Bird> SkimmoClientSessionManager::OpenEggAsync(PartRarity eggRarity, std::string itemId) {
    constexpr const char* caller = "OpenEggAsync";
    if (itemId.empty())
        throw ArgumentException("Egg itemId can't be null.", "itemId");

    const auto call = Expect(BC->RunScript("client/OpenEgg", {{"itemId", itemId}}), "Failed to hatch egg", caller);
    const BrainCloudResponse response = co_await DoubtBelongingsOnFailure(call);
    // A full aviary is recognised by this wording alone. With any other refusal the code goes on
    // to HatchedBird, which throws the general exception, and TriedOpeningEggButNoSlotsFreeEvent
    // is not raised.
    if (const std::string refusal = response.ScriptError().value_or("");
        refusal.find("no bird slots available") != std::string::npos) {
        TriedOpeningEggButNoSlotsFreeEvent.Raise();
        throw NoBirdSlotsAvailableException(refusal, response, caller);
    }
    const Bird bird = HatchedBird(response, caller);

    // Started first: the bird exists now, whatever goes wrong on this side.
    const Task<> reloading = WhenAll(ReloadPartsPool(), ReloadAviary());
    // No inventory reload is started here, so the used egg has to be taken out by hand or it would
    // still be listed.
    UserItemInventory::Singleton().RemoveLocalItem(itemId);
    HatchedEggEvent.Raise(eggRarity, bird.Rarity);
    // Awaited after the event, so listeners may run before the new bird is in the local aviary.
    // The caller resumes only when both reloads have ended.
    co_await reloading;
    co_return bird;
}

Task<Bird> SkimmoClientSessionManager::ReRollBirdAsync(PartRarity eggRarity, std::string birdId) {
    constexpr const char* caller = "ReRollBirdAsync";
    if (birdId.empty())
        throw ArgumentException("Bird  can't be null.", "birdId");

    const auto call = Expect(BC->RunScript("client/ReRollBird", BirdRequest(birdId)), "Failed to re-roll bird", caller);
    const BrainCloudResponse response = co_await DoubtBelongingsOnFailure(call);
    const Bird bird = HatchedBird(response, caller);

    const Task<> reloading = WhenAll(ReloadPartsPool(), ReloadAviary());
    // Optional in the reply: without it the equipped bird stays as it was and nothing is
    // broadcast.
    if (const auto equipped = response.TrySelectTokenFromResponse<Bird>("equipped_bird")) {
        _accountDetails.EquippedBird = *equipped;
        SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    }
    ReRolledBird.Raise(eggRarity, bird);
    co_await reloading;
    co_return bird;
}

Task<> SkimmoClientSessionManager::ReleaseBird(Bird bird) {
    constexpr const char* caller = "ReleaseBird";
    const auto call =
        Expect(BC->RunScript("client/ReleaseBird", BirdRequest(bird.Id)), "Failed to release bird", caller);
    const BrainCloudResponse response = co_await call;
    // Throws if the total is absent, before any local state has changed. The value is a new total
    // and not an amount to add.
    const int xp = ScriptReply::Require<int>(response, "new_xp_total", caller);

    // Holds one task at first, and two if the release paid items. Both are awaited together at the
    // end.
    std::vector reloads{ReloadAviary()};
    // A level gained here awards its egg locally, so the reload that replaces that egg has to come after it.
    _accountDetails.SetXP(xp);
    if (ScriptReply::PaidItems(response))
        reloads.push_back(ReloadInventory());
    // Only marked, whereas hatching and re-rolling fetch the pool at once, so a release does not
    // wait for it.
    if (ScriptReply::DiscoveredParts(response))
        BirdPartCatalog::MarkPartsPoolOutOfSync();
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    BirdieReleasedEvent.Raise(bird.Rarity);
    const Task<> reloading = WhenAll(std::move(reloads));
    co_await reloading;
}

Task<> SkimmoClientSessionManager::EquipBirdAsync(Bird bird) {
    constexpr const char* caller = "EquipBirdAsync";
    const auto call = Expect(BC->RunScript("client/EquipBird", BirdRequest(bird.Id)), "Failed to equip bird.", caller);
    const BrainCloudResponse response = co_await call;
    // The equipped bird comes from the reply and not from the argument, so the local account shows
    // what the backend answered. If "bird" is absent this throws, and the former bird stays
    // equipped.
    _accountDetails.EquippedBird = ScriptReply::Require<Bird>(response, "bird", caller);
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    BirdieEquippedEvent.Raise(bird.Rarity);
}

Task<BirdPartCatalog::Sets> SkimmoClientSessionManager::GetPartsCatalog() {
    const std::string property = "BirdPartsCatalog";
    const auto call = Expect(BC->Call("app/properties", {{"propertyNames", Json::array({property})}}));
    const BrainCloudResponse response = co_await call;
    // The property's value is itself JSON held as text, so it is parsed a second time after being
    // taken out of the reply.
    const auto text = response.SelectTokenFromData<std::string>(property + "." + BCKey::Value);
    co_return BirdPartCatalog::ReadSets(ParseJson(text));
}

Task<BirdPartCatalog::Pool> SkimmoClientSessionManager::GetPartsPool() {
    using Pool = BirdPartCatalog::Pool;
    const auto call = Expect(BC->Call("entity/singleton", {{"entityType", "parts_pool"}}));
    const BrainCloudResponse response = co_await call;
    // An account with no pool in the reply gets an empty one, and this is no error.
    co_return response.TrySelectTokenFromData<Pool>(BCKey::ResponseData).value_or(Pool());
}

Task<Aviary> SkimmoClientSessionManager::GetAviary() {
    constexpr const char* caller = "GetAviary";
    const auto call = Expect(BC->Call("entity/singleton", {{"entityType", "aviary"}}), "Failed to get Aviary", caller);
    const BrainCloudResponse response = co_await call;
    const auto aviary = response.TrySelectTokenFromData<Aviary>(BCKey::ResponseData);
    // Unlike the parts pool, a missing aviary is an error. An empty one in its place would be
    // taken for a player without birds.
    if (!aviary)
        throw BrainCloudException("Response didn't include aviary data.", response, caller);
    co_return *aviary;
}

} // namespace pw
