#pragma once

#include "Scripts/Rules/DataFile.h"
#include "Scripts/Rules/StarRank.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace pw::rules {

struct SkimmoReward {
    struct ItemReward {
        std::string DefinitionId;
        std::uint32_t Quantity = 0;

        bool operator==(const ItemReward&) const = default;
    };

    int XP = 0;
    int Bux = 0;
    std::vector<ItemReward> Items;
    std::vector<std::string> DiscoveredPartIds;

    /// Sums the amounts and joins the lists in order. Items of one definition are not merged.
    static SkimmoReward Combine(std::span<const SkimmoReward> rewards);

    static SkimmoReward Read(const Json& json);
    /// Leaves out empty lists: the game takes their presence as a sign that it must reload something.
    Json Write() const;
    std::string ToString() const;

    bool operator==(const SkimmoReward&) const = default;
};

/// One reward for each rank.
class SkimmoRewards {
public:
    /// Only the course table's is ever paid.
    SkimmoReward GhostHoleReward;

    /// The zero reward for `None`.
    SkimmoReward GetRewardForStarRank(SkimmoStarRankType starRank) const;

    static SkimmoRewards Read(const Json& json);
    std::string ToString() const;

private:
    SkimmoReward _bronzeReward;
    SkimmoReward _silverReward;
    SkimmoReward _goldReward;
    SkimmoReward _superReward;
};

/// The contents of "ProgressRewards.json".
struct SkimmoRewardsMap {
    SkimmoRewards HoleRewards;
    SkimmoRewards CourseRewards;
    /// By the level reached. A level may have none.
    std::map<int, SkimmoReward> XpLevelRewards;

    static SkimmoRewardsMap Read(const Json& json);
};

} // namespace pw::rules
