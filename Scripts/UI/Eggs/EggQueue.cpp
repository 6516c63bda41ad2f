/*
 * Picks the eggs to offer and reads what an egg's data says about rarity and re-rolls. Both
 * factories make a queue in target mode, which offers nothing until SetupSceneForTargetEgg has
 * found its egg, and nothing again after ClearTargetEgg. A default-constructed queue asks the
 * inventory afresh on each call.
 */
#include "Scripts/UI/Eggs/EggQueue.h"

#include "Platform/Core/Log.h"
#include "Scripts/DataManagement/DataFiles.h"

#include <algorithm>

namespace pw {

namespace {

bool IsLevelUpEgg(const UserItem& egg) {
    return egg.DefinitionId == EggQueue::LevelUpEggId;
}

/// What the backend makes of an egg of that kind: the rarity that it writes into the egg's data.
std::optional<rules::PartRarity> RarityOfKind(const std::string& definitionId) {
    // Read on the first call and then kept, so later changes to the file go unseen while the
    // program runs.
    static const Json eggs = ReadShippedDataFile("HatchOdds.json").at("eggs");
    const auto egg = eggs.find(definitionId);
    // For a kind that is not listed, GetEggRarity falls through to its data check, which logs and
    // answers common.
    if (egg == eggs.end())
        return std::nullopt;
    return rules::ReadRarity(egg->at("rarity"));
}

} // namespace

EggQueue EggQueue::OfLevelUpEgg() {
    EggQueue queue;
    queue._isOpeningTargetEgg = true;
    return queue;
}

EggQueue EggQueue::OfItem(std::string itemId) {
    EggQueue queue;
    queue._isOpeningTargetEgg = true;
    queue._targetEggItemId = std::move(itemId);
    return queue;
}

rules::PartRarity EggQueue::GetEggRarity(const UserItem& egg) {
    const Json::json_pointer path("/recipeData/rarity");
    // An egg won offline has no data until the backend lists it, and a rare one must not pass for a common one.
    if (!egg.ItemId && egg.ItemData.is_null()) {
        if (const std::optional<rules::PartRarity> rarity = RarityOfKind(egg.DefinitionId))
            return *rarity;
    }
    if (!egg.ItemData.contains(path)) {
        Log::Error("Egg does not have a recipeData.rarity defined, so cannot get rarity.\n{0}",
                   egg.ItemData.is_null() ? "(null)" : DumpJson(egg.ItemData));
        return rules::PartRarity::Common;
    }
    try {
        return rules::ReadRarity(egg.ItemData.at(path));
    } catch (const std::invalid_argument&) {
        Log::Error("Unknown egg rarity '{0}'", DumpJson(egg.ItemData.at(path)));
        return rules::PartRarity::Common;
    }
}

bool EggQueue::AllowsReRoll(const UserItem& egg) {
    const auto noReroll = egg.ItemData.find("noReroll");
    // Only a literal true forbids the re-roll. A missing key, null data, false or the string
    // "true" all allow it.
    return noReroll == egg.ItemData.end() || *noReroll != true;
}

void EggQueue::SetupSceneForTargetEgg() {
    // The exchange stands first so that the flag is set on every call. Without it, a call after
    // ClearTargetEgg could pick up the next level-up egg.
    if (std::exchange(_targetEggSetupComplete, true) || !_isOpeningTargetEgg)
        return;
    for (const UserItem& egg : UserItemInventory::Singleton().Eggs()) {
        if (_targetEggItemId ? egg.ItemId == _targetEggItemId : IsLevelUpEgg(egg)) {
            // A copy, so the target stays available even if the inventory changes.
            _currentTargetEgg = egg;
            return;
        }
    }
    // Without a match the target stays unset, and GetAvailableEggs returns an empty list.
    Log::Error("Attempted to open EggOpenMenu as part of the Level Up sequence but there are no Level Up eggs in the "
               "player's inventory.");
}

std::vector<UserItem> EggQueue::GetAvailableEggs() const {
    if (_isOpeningTargetEgg)
        return _currentTargetEgg ? std::vector{*_currentTargetEgg} : std::vector<UserItem>();
    std::vector<UserItem> eggs = UserItemInventory::Singleton().Eggs();
    // Both groups keep the inventory's order: A, L1, B, L2 becomes L1, L2, A, B, where the Ls are
    // level-up eggs.
    std::ranges::stable_partition(eggs, IsLevelUpEgg);
    return eggs;
}

} // namespace pw
