/*
 * Reads reward tables from JSON, adds rewards together and writes them out as JSON or text.
 * Reading goes from the top down: the map reads two rank tables and the level rewards, a rank
 * table reads five rewards, and a reward reads its amounts and lists. Missing amounts, lists and
 * ranks become zero or empty, but a missing top-level section, or an item without its id or
 * quantity, throws.
 */
#include "Scripts/Rules/Rewards.h"

#include <fmt/format.h>

namespace pw::rules {
namespace {

// `value` falls back only when the key is absent, so a stored null comes through as null. Both
// cases end as an empty array, which the callers can loop over or convert.
Json ListAt(const Json& object, const char* key) {
    const Json list = object.value(key, Json());
    return list.is_null() ? Json::array() : list;
}

} // namespace

SkimmoReward SkimmoReward::Combine(std::span<const SkimmoReward> rewards) {
    // An empty span returns this zero reward unchanged.
    SkimmoReward sum;
    for (const SkimmoReward& reward : rewards) {
        sum.XP += reward.XP;
        sum.Bux += reward.Bux;
        std::ranges::copy(reward.Items, std::back_inserter(sum.Items));
        std::ranges::copy(reward.DiscoveredPartIds, std::back_inserter(sum.DiscoveredPartIds));
    }
    return sum;
}

SkimmoReward SkimmoReward::Read(const Json& json) {
    SkimmoReward reward{.XP = json.value("xp", 0), .Bux = json.value("bux", 0)};
    for (const Json& item : ListAt(json, "items"))
        reward.Items.push_back({item.at("defId"), item.at("quantity")});
    ListAt(json, "discovered_part_ids").get_to(reward.DiscoveredPartIds);
    return reward;
}

Json SkimmoReward::Write() const {
    Json json{{"xp", XP}, {"bux", Bux}};
    // Indexing a missing key creates a null, which the first `push_back` turns into an array.
    // Without items the loop never touches the key, and that is what leaves it out.
    for (const ItemReward& item : Items)
        json["items"].push_back({{"defId", item.DefinitionId}, {"quantity", item.Quantity}});
    if (!DiscoveredPartIds.empty())
        json["discovered_part_ids"] = DiscoveredPartIds;
    return json;
}

std::string SkimmoReward::ToString() const {
    std::vector<std::string> items;
    for (const ItemReward& item : Items)
        items.push_back(fmt::format("({0}x{1})", item.DefinitionId, item.Quantity));
    return fmt::format("[bux:{0}, xp:{1}, items:[{2}]], discovered_part_ids:[{3}]", Bux, XP, fmt::join(items, ", "),
                       fmt::join(DiscoveredPartIds, ", "));
}

SkimmoReward SkimmoRewards::GetRewardForStarRank(SkimmoStarRankType starRank) const {
    switch (starRank) {
    case SkimmoStarRankType::Bronze: return _bronzeReward;
    case SkimmoStarRankType::Silver: return _silverReward;
    case SkimmoStarRankType::Gold: return _goldReward;
    case SkimmoStarRankType::Super: return _superReward;
    default: return {};
    }
}

SkimmoRewards SkimmoRewards::Read(const Json& json) {
    // A rank missing from the table is read from an empty object and so becomes the zero reward.
    const auto read = [&](const char* key) { return SkimmoReward::Read(json.value(key, Json::object())); };
    SkimmoRewards rewards;
    rewards._bronzeReward = read("bronze");
    rewards._silverReward = read("silver");
    rewards._goldReward = read("gold");
    rewards._superReward = read("super");
    rewards.GhostHoleReward = read("ghost_hole");
    return rewards;
}

std::string SkimmoRewards::ToString() const {
    std::string text;
    for (const SkimmoReward* reward : {&_bronzeReward, &_silverReward, &_goldReward, &_superReward, &GhostHoleReward})
        text = fmt::format("{0},{1}", text, reward->ToString());
    return text;
}

SkimmoRewardsMap SkimmoRewardsMap::Read(const Json& json) {
    SkimmoRewardsMap map{.HoleRewards = SkimmoRewards::Read(json.at("hole_rewards")),
                         .CourseRewards = SkimmoRewards::Read(json.at("course_rewards"))};
    // JSON keys are text, so "10" becomes the number 10 and the map orders levels by number, with
    // 2 before 10. A key that does not start with a number makes `stoi` throw.
    for (const auto& [level, reward] : json.at("xp_level_rewards").items())
        map.XpLevelRewards[std::stoi(level)] = SkimmoReward::Read(reward);
    return map;
}

} // namespace pw::rules
