/*
 * Checks what a hole summary reports after a try: the star rank, whether it is a new best, and the
 * rewards for ranks, the ghost hole and the course. Play runs one try against the fixture's
 * progress, so successive calls in a test build on each other like repeated visits to the same
 * hole.
 */
#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/UI/Results/HoleSummary.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

using enum SkimmoStarRankType;

class Summary : public EngineTest {
protected:
    // The course and reward data must be loaded before the first hole is read and XpOf is called.
    Summary() {
        Await(LevelDatabase::Initialize());
        Await(SkimmoAccountDetails::InitStaticDataAsync());
        _hole = LevelDatabase::GetAllCourses().at(0)->Holes.at(0);
        // Fixed pars keep the ranks independent of the course data: up to 4 flaps earn Gold, up to
        // 6 Silver and up to 8 Bronze, so 9 earns None.
        _hole.LowestFlapsModePars = {2, 4, 6, 8};
    }

    // InitModel has to see the progress before the try and UpdateModel after it, since the summary
    // reports the difference.
    HoleSummary Play(int flaps, bool findsGhostHole = false) {
        HoleSummary summary;
        summary.InitModel(&_progress, &_hole);
        const int record = _progress.GetHoleDetails(_hole.CourseID, 0).LowestFlapsRecord();
        // The minimum keeps a worse try from raising the record: after a 5, a 9 stores 5 again.
        _progress.OverwriteFlapsForCourseAndHoleRaw(_hole.CourseID, _hole, std::min(flaps, record), findsGhostHole);
        SkimmoMatchResult result;
        // The 7 here must match the one passed to UpdateModel, which selects the bird.
        result.RoundResults[1].BirdResults[7].FlapCount = flaps;
        summary.UpdateModel(&_details, &result, &_hole, &_progress, 7);
        return summary;
    }

    // Sums the live reward table, so the expected values follow changes to it.
    static int XpOf(std::vector<SkimmoStarRankType> ranks) {
        int xp = 0;
        for (const SkimmoStarRankType rank : ranks)
            xp += SkimmoAccountDetails::RewardsMap.HoleRewards.GetRewardForStarRank(rank).XP;
        return xp;
    }

    Hole _hole;
    SkimmoMatchDetails _details;
    SkimmoSinglePlayerDetails _progress;
};

TEST_F(Summary, OnlyNewRanksPayAndOnlyABeatenRecordIsANewBest) {
    // If Bronze paid nothing, the zeros expected below would prove little.
    ASSERT_GT(XpOf({Bronze}), 0);
    // The order matters. The first 6 pays Bronze and Silver together but beats no earlier record;
    // the 5 beats it within the same rank and pays nothing; the 2 pays only Gold, as the lower
    // ranks were already paid.
    const struct {
        int Flaps;
        SkimmoStarRankType Rank;
        bool IsNewBest;
        int Xp;
    } tries[] = {
        {6, Silver, false, XpOf({Bronze, Silver})},
        {5, Silver, true, 0},
        {5, Silver, false, 0},
        {9, None, false, 0},
        {2, Gold, true, XpOf({Gold})}, // Superstars are not open yet.
    };
    for (const auto& expected : tries) {
        SCOPED_TRACE(expected.Flaps);
        const HoleSummary summary = Play(expected.Flaps);
        EXPECT_EQ(summary.StarRank, expected.Rank);
        EXPECT_EQ(summary.IsNewBest(), expected.IsNewBest);
        EXPECT_EQ(summary.HoleRewards.XP, expected.Xp);
    }
}

TEST_F(Summary, TheGhostHoleCountsOnceAndCourseRanksAddUp) {
    EXPECT_FALSE(Play(5).GhostHoleRewards);
    EXPECT_TRUE(Play(5, true).GhostHoleRewards);
    // The same find again pays nothing, because the progress already holds it.
    HoleSummary summary = Play(5, true);
    EXPECT_FALSE(summary.GhostHoleRewards);

    summary.AddCourseRank(Silver, {.XP = 20, .Bux = 2});
    // A lower rank added later leaves Silver in place, while its rewards still add up: 20 + 10 XP
    // and 2 + 1 Bux.
    summary.AddCourseRank(Bronze, {.XP = 10, .Bux = 1});
    EXPECT_EQ(summary.NewCourseRank, Silver);
    EXPECT_EQ(summary.CourseRewards, (SkimmoReward{.XP = 30, .Bux = 3}));
}

TEST_F(Summary, AMissingHoleIsLoggedAndNotRead) {
    HoleSummary summary;
    SkimmoMatchResult result;
    result.RoundResults[1].BirdResults[7].FlapCount = 3;
    summary.InitModel(&_progress, nullptr);
    summary.UpdateModel(&_details, &result, nullptr, &_progress, 7);
    // InitModel and UpdateModel both have to cope with the null hole, giving two messages.
    EXPECT_EQ(TakeLog("_hole is null"), 2);
}

} // namespace
} // namespace pw
