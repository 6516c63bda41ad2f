/*
 * Starts the game directly in a hole, in the sandbox or in a test scene, and checks the pause menu
 * and the results with their ways out. FinishHole brings a hole to its end, after which the
 * driver's commands walk through the stages of the score board. No test server takes part.
 */
#include "Tests/Journeys/Support/DrivenGame.h"
#include "Tests/Journeys/Support/Ways.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::HasSubstr;

std::string Hole(int number) {
    return fmt::format("Courses/Meadow/FirstFlight/{0:02}", number);
}

// Walks one hole through pause, resume, retry and home, so every step relies on the state that the
// step before left behind.
TEST(PauseJourney, TheMenuIsThereExactlyWhileTheHoleStandsStill) {
    DrivenGame game({"--hole", Hole(1), "--port", "0"});
    game.Do("fly R5 -5\n tap Pause\n wait 1");
    EXPECT_THAT(game.Do("text PauseMenu"), HasSubstr("First Flight 1"));
    EXPECT_THAT(game.Do("text Pars"), testing::EndsWith("14\n8\n5"));
    // Arrow keys flap during play, but here the hole is paused: the count must stay at the one
    // flap flown before. The long drag takes the zoom slider to its lower end, 0.
    game.Do("drag Zoom/Slider -900 0\n key Right\n key Left\n wait 1");
    EXPECT_EQ(game.Do("text Zoom/Value"), "0");
    EXPECT_EQ(game.Do("text FlapCounter/Count"), "1");

    // Paused again while the menu is still on its way out.
    game.Do("key Escape\n wait 0.1\n key Escape\n wait 2");
    EXPECT_TRUE(game.Shows("PauseMenu"));
    // Nothing taps Pause after the resume. Going to the background has to bring the menu up, or
    // there would be no Retry to tap.
    game.Do("tap Resume\n wait-gone PauseMenu\n wait 1\n background\n foreground\n tap PauseMenu/Retry");

    FinishHole(game, Hole(1));
    game.Do("wait-for Results\n key R\n fly -1\n tap Pause\n tap PauseMenu/Home\n wait-for PlayerModeMenu");
}

TEST(ResultsJourney, NextLeadsThroughAWholeCourseToItsRewardAndOut) {
    DrivenGame game({"--hole", Hole(1), "--port", "0"});
    for (int number = 1; number <= 9; ++number) {
        FinishHole(game, Hole(number));
        game.Do("wait-for Results\n wait 1");
        EXPECT_EQ(game.Do("text ScoreBoard/Header"), fmt::format("First Flight {0}", number));
        EXPECT_EQ(game.Do("text Results/Rank"), "Gold star");
        EXPECT_TRUE(game.Shows("Rewards"));
        // The second tap must not skip a hole.
        game.Do(number < 9 ? "tap Next\n poke Next" : "tap Next");
    }
    // The ninth hole has no hole after it: its Next leads to the course's own stage, and one more
    // Next leaves the game.
    game.Do("wait-for ScoreBoard/Course\n tap Next\n wait-gone SinglePlayerManager");
}

// The same way is flown twice, so the second try gets the same gold star. Rewards must then stay
// away, since nothing was improved.
TEST(ResultsJourney, ASecondTryEarnsNothingNew) {
    DrivenGame game({"--hole", Hole(4), "--port", "0"});
    FinishHole(game, Hole(4));
    game.Do("tap ScoreBoard/Retry");
    FinishHole(game, Hole(4));
    game.Do("wait-for Results\n wait 1");
    EXPECT_THAT(game.Do("text Results"), HasSubstr("In the cup!\nGold star"));
    EXPECT_FALSE(game.Shows("Rewards"));
    game.Do("key Escape\n wait-gone SinglePlayerManager");
}

TEST(ResultsJourney, TheSandboxOffersAnotherTryButNoNextHole) {
    DrivenGame game({"--sandbox", Hole(1), "--port", "0"});
    FinishHole(game, Hole(1));
    game.Do("wait-for Results\n wait 1");
    EXPECT_FALSE(game.Shows("Next"));
    // The short flight after Retry shows that the hole is running again.
    game.Do("tap ScoreBoard/Retry\n fly -1");
}

TEST(ResultsJourney, TheTestSceneShowsEveryStageAndOffersTheWaysOutOnlyInTheLast) {
    DrivenGame game({"--scene", "ScoreBoardTestScene"});
    // Next leads from one stage to the following, and Retry must be absent until the course stage,
    // the last, is reached.
    for (const char* stage : {"Ghost", "Star"}) {
        game.Do(fmt::format("wait-for ScoreBoard/{0}\n wait 1", stage));
        EXPECT_TRUE(game.Shows("Rewards"));
        EXPECT_FALSE(game.Shows("Retry"));
        game.Do("tap Next");
    }
    game.Do("wait-for ScoreBoard/Course\n wait 1");
    EXPECT_THAT(game.Do("text ScoreBoard/Course"), HasSubstr("Gold star"));
    EXPECT_TRUE(game.Shows("Retry"));
}

} // namespace
} // namespace pw
