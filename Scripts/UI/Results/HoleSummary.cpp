/*
 * Works out what a finished try earned by comparing a snapshot of the player's progress with the
 * progress afterwards. `InitModel` takes the snapshot and clears the course figures,
 * `AddCourseRank` may then add to those, and `UpdateModel` fills in the flaps, the rank and the
 * rewards for hole and ghost hole. The order matters: with a snapshot taken after the progress was
 * saved, nothing would look new.
 */
#include "Scripts/UI/Results/HoleSummary.h"

#include "Platform/Core/Log.h"
#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"

#include <array>

namespace pw {

namespace {

// Returns true for null, so checks can be chained with `||`; the chain stops at, and logs, the
// first missing value.
bool IsMissing(const void* value, std::string_view step, std::string_view name) {
    if (!value)
        Log::Error("[{0}] {1} is null", step, name);
    return !value;
}

SkimmoReward Sum(const SkimmoReward& first, const SkimmoReward& second) {
    return SkimmoReward::Combine(std::array{first, second});
}

// Adds up the ranks above `before` up to and including `after`. With values 1 and 3 it sums the
// rewards of 2 and 3; with an equal or lower `after` the loop does not run and the reward stays
// empty. This needs the ranks to be consecutive integers.
SkimmoReward HoleRewardsBetween(SkimmoStarRankType before, SkimmoStarRankType after) {
    SkimmoReward sum;
    for (int rank = static_cast<int>(before) + 1; rank <= static_cast<int>(after); ++rank)
        sum = Sum(sum, SkimmoAccountDetails::RewardsMap.HoleRewards.GetRewardForStarRank(SkimmoStarRankType{rank}));
    return sum;
}

} // namespace

void HoleSummary::InitModel(const SkimmoSinglePlayerDetails* singlePlayerDetails, const Hole* hole) {
    if (IsMissing(singlePlayerDetails, "InitModel", "_singlePlayerDetails") || IsMissing(hole, "InitModel", "_hole"))
        return;
    const CourseDetails& course = singlePlayerDetails->GetCourseDetails(hole->CourseID);
    // The values are copied into members, as the account's progress changes once the try is
    // recorded.
    const HoleDetails progress = course.GetHoleDetails(hole->Index);
    _bestFlaps = progress.LowestFlapsRecord();
    _startingStarRank = progress.LowestFlapsStarRank();
    _hadGhostHoleBefore = course.HasFoundGhostHole;
    // `AddCourseRank` accumulates, so figures left from an earlier try would be counted again.
    CourseRewards.reset();
    NewCourseRank = SkimmoStarRankType::None;
}

void HoleSummary::AddCourseRank(SkimmoStarRankType newRankAchieved, const SkimmoReward& courseRewards) {
    // Several calls may follow one another: the highest rank wins, while the rewards of each call
    // are added.
    NewCourseRank = std::max(NewCourseRank, newRankAchieved);
    CourseRewards = Sum(CourseRewards.value_or(SkimmoReward()), courseRewards);
}

void HoleSummary::UpdateModel(const SkimmoMatchDetails* matchDetails, const SkimmoMatchResult* matchResult,
                              const Hole* hole, const SkimmoSinglePlayerDetails* singlePlayerDetails,
                              ObjectId birdNetworkObjectId) {
    if (!matchDetails || matchDetails->GameMode != SkimmoGameModeType::SinglePlayer) {
        Log::Info("[UpdateModel] GameMode is not single player - don't update");
        return;
    }
    // Stays null if the match result is null, so that the checks below report that case instead of
    // crashing on it.
    const RoundResult* latestRound = matchResult ? matchResult->GetLatestRoundResult() : nullptr;
    const auto isMissing = [](const void* value, std::string_view name) {
        return IsMissing(value, "UpdateModel", name);
    };
    if (isMissing(matchResult, "_matchResult") || isMissing(latestRound, "latestRound") || isMissing(hole, "_hole") ||
        isMissing(singlePlayerDetails, "_singlePlayerDetails"))
        return;

    if (const BirdRoundResult* result = latestRound->TryGetBirdResult(birdNetworkObjectId)) {
        FlapCount = result->FlapCount;
        StarRank =
            hole->CalculateStarRank(FlapCount, SkimmoGameType::LowestFlaps, singlePlayerDetails->CanShowSuperStars());
    }
    // A try that does not beat the earlier rank gives an empty range, and so no reward.
    HoleRewards = HoleRewardsBetween(_startingStarRank, StarRank);
    GhostHoleRewards.reset();
    // Found now but not in the snapshot means that it was found in this try; a later try starts
    // with the snapshot already true and gets nothing.
    if (singlePlayerDetails->GetCourseDetails(hole->CourseID).HasFoundGhostHole && !_hadGhostHoleBefore)
        GhostHoleRewards = SkimmoAccountDetails::RewardsMap.CourseRewards.GhostHoleReward;
}

} // namespace pw
