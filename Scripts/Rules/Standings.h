#pragma once

#include "Scripts/Rules/Rewards.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

namespace pw::rules {

/// The flap record of a hole that was never finished.
inline constexpr int NoLowestFlaps = std::numeric_limits<int>::max();
inline constexpr int RankedHolesForSuperstars = 270;

struct CourseStanding {
    /// The raw rank of every hole with progress, by its index in the course.
    std::map<int, SkimmoStarRankType> HoleRanks;
    bool HasFoundGhostHole = false;
};

/// As much of a player's single-player progress as decides what it has earned, by course id.
using Standings = std::map<std::string, CourseStanding>;

/// For each course id, the indices of the holes that count towards its rank.
using CountedHoles = std::map<std::string, std::vector<int>>;

/// Reads "SinglePlayerCoursesAndHoles.json".
CountedHoles ReadCountedHoles(const Json& json);

bool CanEarnSuperstars(const Standings& standings);

/// The lowest rank among the course's holes, once as many have progress as count. At most Gold without superstars.
SkimmoStarRankType CourseRank(const std::string& courseId, const CourseStanding& course, const CountedHoles& counted,
                              bool canEarnSuperstars);

struct Achievement {
    enum class Kind { HoleRank, CourseRank, GhostHole };

    Kind Type;
    std::string CourseId;
    SkimmoStarRankType Rank = SkimmoStarRankType::None;

    SkimmoReward Reward(const SkimmoRewardsMap& rewards) const;
};

/// Everything that `after` has earned and `before` had not: hole ranks first, then course ranks, then ghost holes.
/// Super ranks are held back until superstars open, and then all come at once.
///
/// The sum does not depend on the steps taken, so the game, which pays hole by hole, agrees with the server,
/// which may hear of many holes in one report.
std::vector<Achievement> AchievementsBetween(const Standings& before, const Standings& after,
                                             const CountedHoles& counted);

} // namespace pw::rules
