#pragma once

#include "Scripts/DataManagement/Account/SkimmoSinglePlayerDetails.h"
#include "Scripts/DataManagement/Match/SkimmoMatchResult.h"

namespace pw {

struct SkimmoMatchDetails;

/// What one try at a hole achieved, found by comparing the player's progress before and after it. It pays nothing.
/// An argument that is missing is logged, and leaves the figures as they were.
class HoleSummary {
public:
    int FlapCount = 0;
    SkimmoStarRankType StarRank = SkimmoStarRankType::None;
    /// For the ranks that the hole did not have before.
    SkimmoReward HoleRewards;
    /// Set if the course's ghost hole was found for the first time.
    std::optional<SkimmoReward> GhostHoleRewards;
    /// Set if the course's rank rose, to `NewCourseRank`.
    std::optional<SkimmoReward> CourseRewards;
    SkimmoStarRankType NewCourseRank = SkimmoStarRankType::None;

    /// Before the kick-off.
    void InitModel(const SkimmoSinglePlayerDetails* singlePlayerDetails, const Hole* hole);
    void AddCourseRank(SkimmoStarRankType newRankAchieved, const SkimmoReward& courseRewards);
    /// Once the result is in the player's progress.
    void UpdateModel(const SkimmoMatchDetails* matchDetails, const SkimmoMatchResult* matchResult, const Hole* hole,
                     const SkimmoSinglePlayerDetails* singlePlayerDetails, ObjectId birdNetworkObjectId);

    /// A first finish beats no record.
    bool IsNewBest() const { return _bestFlaps != HoleDetails::NoLowestFlaps && FlapCount < _bestFlaps; }

private:
    SkimmoStarRankType _startingStarRank = SkimmoStarRankType::None;
    int _bestFlaps = HoleDetails::NoLowestFlaps;
    bool _hadGhostHoleBefore = false;
};

} // namespace pw
