/*
 * Opens the rating card with the button that `--debug-rate` adds, rates the game with four stars,
 * then opens the card again and leaves it with Escape. A game launched without the option must not
 * show the button.
 */
#include "Tests/Journeys/Support/NewPlayer.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::HasSubstr;

TEST(ReviewJourney, TheDebugButtonShowsTheRatingCardWhichThanksThePlayerAndGoes) {
    DrivenGame game(WithoutServer({"--debug-rate"}));
    ReachLandingMenu(game);
    game.Do("tap DebugRateButton\n wait-for RatingCard/Stars");
    EXPECT_THAT(game.Do("text RatingCard"), HasSubstr("No store receives your rating"));
    // No star is chosen yet, so there is nothing to send.
    EXPECT_EQ(game.Do("get Rate/CustomButton interactable"), "false");

    game.Do("tap Star4\n tap Rate");
    EXPECT_THAT(game.Do("wait-log \"rated the game\""), HasSubstr("4 of 5"));
    EXPECT_EQ(game.Do("text RatingCard/Question"), "Thank you!");
    game.Do(
        "wait-gone RatingCard\n tap DebugRateButton\n wait-for RatingCard/Stars\n key Escape\n wait-gone RatingCard");
    EXPECT_TRUE(game.Shows("PlayerModeMenu"));
}

TEST(ReviewJourney, TheDebugButtonIsNotThereUnlessAskedFor) {
    DrivenGame game(WithoutServer());
    ReachLandingMenu(game);
    EXPECT_FALSE(game.Shows("DebugRateButton"));
}

} // namespace
} // namespace pw
