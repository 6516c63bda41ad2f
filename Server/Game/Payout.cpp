/*
 * Pays a list of rewards into the account and follows the level-ups that their XP causes, which
 * can add rewards to the same list. Discovered parts go to the parts pool in one load and save at
 * the end.
 */
#include "Server/Game/Payout.h"

#include "Server/Game/Inventory.h"
#include "Server/Game/PartsPool.h"

namespace pw::server {
namespace {

void GiveAmountsAndItems(Account& player, const Content& content, const rules::SkimmoReward& reward) {
    player.AddXp(reward.XP);
    player.AddBux(reward.Bux);
    for (const auto& item : reward.Items) {
        for (std::uint32_t unit = 0; unit < item.Quantity; ++unit)
            GiveItem(player, content, item.DefinitionId);
    }
}

void DiscoverParts(Account& player, const std::vector<std::string>& partIds) {
    if (partIds.empty())
        return;
    PartsPool pool = PartsPool::Load(player);
    for (const std::string& partId : partIds)
        pool.Discover(partId);
    pool.Save(player);
}

} // namespace

Json PayRewards(Account& player, const Content& content, std::vector<rules::SkimmoReward> rewards) {
    Json paid = Json::array();
    // The list grows as levels are reached.
    for (size_t next = 0; next < rewards.size(); ++next) {
        GiveAmountsAndItems(player, content, rewards[next]);
        paid.push_back(rewards[next].Write());
        // RewardedLevel rises before the lookup, so a level counts as paid even when the content
        // has no reward for it. From level 3 with XP for level 5, this looks up 4 and then 5.
        while (player.RewardedLevel < content.Levels.LevelFromXpOr(player.Xp, 1)) {
            const auto reward = content.Rewards.XpLevelRewards.find(++player.RewardedLevel);
            if (reward != content.Rewards.XpLevelRewards.end())
                rewards.push_back(reward->second);
        }
    }
    // Combined after the loop, so that the parts of level rewards are included.
    DiscoverParts(player, rules::SkimmoReward::Combine(rewards).DiscoveredPartIds);
    return paid;
}

} // namespace pw::server
