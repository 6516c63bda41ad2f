/*
 * Checks how a round's outcome is presented: the order on the podium, the wording of the winners'
 * line and the width of its banner. The podium order is a plain function of results and levels,
 * while the other two tests need the screen fixture.
 */
#include "Scripts/UI/MatchSummary/MatchSummaryUi.h"
#include "Scripts/UI/Standings/SkimmoRoundEndPanel.h"
#include "Tests/ScreenSupport/ScreenTest.h"

namespace pw {
namespace {

using RoundEnd = ScreenTest;

TEST(PodiumOrder, GoesByTotalThenLevelThenRoundScoreAndHoldsExactlyThisRoundsBirds) {
    RoundResult round;
    round.BirdResults[1] = {.RoundScore = 1, .TotalScore = 5};
    round.BirdResults[2] = {.RoundScore = 3, .TotalScore = 5};
    round.BirdResults[3] = {.RoundScore = 0, .TotalScore = 5};
    round.BirdResults[4] = {.RoundScore = 0, .TotalScore = 6};
    round.BirdResults[5] = {.RoundScore = 4, .TotalScore = 9};

    // 5 has left since that round, and 6 was not in it.
    const std::map<ObjectId, int> levels{{1, 2}, {2, 2}, {3, 7}, {4, 1}, {6, 50}};
    // Bird 4 leads with a total of 6. Birds 1, 2 and 3 tie at 5: level 7 puts 3 first, then 2
    // beats 1 by a round score of 3 to 1. Level 50 does not lift 6, which has no result.
    EXPECT_EQ(MatchSummaryUi::PodiumOrder(round, levels), (std::vector<ObjectId>{4, 3, 2, 1, 6}));
}

TEST_F(RoundEnd, TheLineNamesEveryWinnerLiterally) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "No round winner!"},
        {{"A"}, "A wins the round!"},
        {{"A", "B"}, "A and B win the round!"},
        {{"{1}", "O'Hen", "<u>"}, "{1} and O'Hen and <u> win the round!"},
    };
    for (const auto& [names, line] : cases)
        EXPECT_EQ(SkimmoRoundEndPanel::WinnerLine(names).GetLocalizedString(), line);
}

TEST_F(RoundEnd, TheBannerGrowsWithItsLineUpToTheScreen) {
    auto& resizer = *Instantiate("Hud/RoundWinners").GetComponentInChildren<SkimmoAutosizedLabelParent>();
    const auto widthFor = [&](std::size_t letters) {
        resizer.Object().GetComponentInChildren<Label>()->SetText(std::string(letters, 'o'));
        resizer.ResizeLabel();
        return resizer.RectTransform().SizeDelta().X;
    };
    // The widest line comes first, so the next check also proves that the banner shrinks again.
    EXPECT_EQ(widthFor(200), 1800);
    EXPECT_EQ(widthFor(1), 720);
    const float middling = widthFor(25);
    EXPECT_GT(middling, 720);
    EXPECT_LT(middling, 1800);
}

} // namespace
} // namespace pw
