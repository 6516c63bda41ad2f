/*
 * Works out what a player has newly earned by comparing two snapshots of progress. The counted
 * holes say how many a course needs, the ranks of its holes give the course's own rank, and each
 * rank climbed between the snapshots becomes one achievement, which then looks up its own reward.
 * Stored ranks are raw and may be Super before superstars open, so they are capped wherever they
 * are compared.
 */
#include "Scripts/Rules/Standings.h"

#include <algorithm>

namespace pw::rules {
namespace {

SkimmoStarRankType Ceiling(bool canEarnSuperstars) {
    return canEarnSuperstars ? SkimmoStarRankType::Super : SkimmoStarRankType::Gold;
}

template <class Map>
const typename Map::mapped_type& ValueOrDefault(const Map& map, const typename Map::key_type& key) {
    // Static because a reference to it is returned; an ordinary local would be gone by then.
    static const typename Map::mapped_type none{};
    const auto entry = map.find(key);
    return entry == map.end() ? none : entry->second;
}

} // namespace

CountedHoles ReadCountedHoles(const Json& json) {
    CountedHoles counted;
    for (const auto& [courseId, holes] : json.items()) {
        // Creates the entry even when none of the course's holes count. Its size is then 0, and
        // `CourseRank` gives such a course no rank.
        std::vector<int>& indices = counted[courseId];
        for (const auto& [index, counts] : holes.items()) {
            if (counts.get<bool>())
                indices.push_back(std::stoi(index));
        }
    }
    return counted;
}

bool CanEarnSuperstars(const Standings& standings) {
    int ranked = 0;
    for (const auto& [id, course] : standings) {
        // A hole stored with `None` adds nothing; any other rank adds one, on whichever course it
        // is.
        for (const auto& [index, rank] : course.HoleRanks)
            ranked += rank > SkimmoStarRankType::None;
    }
    return ranked >= RankedHolesForSuperstars;
}

SkimmoStarRankType CourseRank(const std::string& courseId, const CourseStanding& course, const CountedHoles& counted,
                              bool canEarnSuperstars) {
    // The test for empty is needed: a course without progress that is also unknown to `counted`
    // would match at 0 and 0, and come out with the highest rank.
    if (course.HoleRanks.empty() || course.HoleRanks.size() != ValueOrDefault(counted, courseId).size())
        return SkimmoStarRankType::None;
    SkimmoStarRankType lowest = Ceiling(canEarnSuperstars);
    for (const auto& [index, rank] : course.HoleRanks)
        lowest = std::min(lowest, rank);
    return lowest;
}

SkimmoReward Achievement::Reward(const SkimmoRewardsMap& rewards) const {
    switch (Type) {
    case Kind::HoleRank: return rewards.HoleRewards.GetRewardForStarRank(Rank);
    case Kind::CourseRank: return rewards.CourseRewards.GetRewardForStarRank(Rank);
    case Kind::GhostHole: return rewards.CourseRewards.GhostHoleReward;
    }
    return {};
}

std::vector<Achievement> AchievementsBetween(const Standings& before, const Standings& after,
                                             const CountedHoles& counted) {
    using Kind = Achievement::Kind;
    const bool hadSuperstars = CanEarnSuperstars(before);
    const bool hasSuperstars = CanEarnSuperstars(after);

    std::vector<Achievement> achievements;
    for (const auto& [id, course] : after) {
        // Adds one achievement for each rank above `from` up to `to`: Bronze to Gold gives Silver
        // and Gold. When `to` is not higher, the loop does not run, so a lowered rank takes
        // nothing back.
        const auto climb = [&, &id = id](Kind kind, SkimmoStarRankType from, SkimmoStarRankType to) {
            for (int rank = static_cast<int>(from) + 1; rank <= static_cast<int>(to); ++rank)
                achievements.push_back({kind, id, static_cast<SkimmoStarRankType>(rank)});
        };
        const CourseStanding& old = ValueOrDefault(before, id);
        for (const auto& [index, rank] : course.HoleRanks) {
            // Each side is capped by its own snapshot. When superstars open in `after`, a hole
            // stored as Super in both climbs from Gold to Super, and so is paid then, though its
            // stored rank did not change.
            climb(Kind::HoleRank, std::min(ValueOrDefault(old.HoleRanks, index), Ceiling(hadSuperstars)),
                  std::min(rank, Ceiling(hasSuperstars)));
        }
        climb(Kind::CourseRank, CourseRank(id, old, counted, hadSuperstars),
              CourseRank(id, course, counted, hasSuperstars));
        if (course.HasFoundGhostHole && !old.HasFoundGhostHole)
            achievements.push_back({Kind::GhostHole, id});
    }
    // The order of `Kind` decides the order of the groups. The sort must be stable to keep courses
    // in order and lower ranks before higher ones within a group.
    std::ranges::stable_sort(achievements, {}, &Achievement::Type);
    return achievements;
}

} // namespace pw::rules
