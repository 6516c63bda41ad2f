#pragma once

#include "Scripts/DataManagement/Items/UserItemInventory.h"
#include "Scripts/Rules/BirdParts.h"

namespace pw {

/// The eggs that one visit to the egg scene offers: the whole inventory's, or a single target.
class EggQueue {
public:
    static constexpr const char* LevelUpEggId = "EggLevelUpReward";

    static EggQueue OfLevelUpEgg();
    static EggQueue OfItem(std::string itemId);

    /// One that was won on this device, and so has no data yet, has the rarity of its kind. Any other egg that names
    /// no rarity, or an unknown one, is logged and counts as common.
    static rules::PartRarity GetEggRarity(const UserItem& egg);
    static bool AllowsReRoll(const UserItem& egg);

    bool IsOpeningTargetEgg() const { return _isOpeningTargetEgg; }
    /// Looks the target up in the inventory. Only the first call does anything.
    void SetupSceneForTargetEgg();
    /// The target has hatched, and nothing is left to offer.
    void ClearTargetEgg() { _currentTargetEgg.reset(); }
    /// In the order in which they are opened: level-up eggs first.
    std::vector<UserItem> GetAvailableEggs() const;

private:
    bool _isOpeningTargetEgg = false;
    /// Without one, the target is the first level-up egg.
    std::optional<std::string> _targetEggItemId;
    bool _targetEggSetupComplete = false;
    std::optional<UserItem> _currentTargetEgg;
};

} // namespace pw
