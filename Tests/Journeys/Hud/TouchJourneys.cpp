/*
 * Sends touches and arrow keys to the first hole and checks that flight, flap counter, pars and
 * results agree on the number of flaps.
 */
#include "Tests/Journeys/Support/DrivenGame.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::HasSubstr;

const std::string FirstHole = "Courses/Meadow/FirstFlight/01";

TEST(TouchJourney, TwoThumbsGlideAndDiveIntoTheCupAndTheCounterAgrees) {
    DrivenGame game({"--hole", FirstHole, "--port", "0"});
    // The touches R79, R30, R20, R59 and L36 are the five flaps counted below. B90 follows L36
    // without a release in between and adds none.
    const std::string flight = game.Do("fly R79 -5 R30 -4 R20 -4 R59 -125 L36 B90");
    EXPECT_THAT(flight, HasSubstr("GLIDING"));
    EXPECT_THAT(flight, testing::EndsWith("BRAKING DIVING NOMINAL FINISHED"));

    // Five flaps, of which the swish takes one back.
    EXPECT_EQ(game.Do("text FlapCounter/Count"), "5");
    // The swish is taken off a moment after the finish, so the counter is read on both sides of
    // this wait: 5, then 4.
    game.Do("wait 0.7");
    EXPECT_EQ(game.Do("text FlapCounter/Count"), "4");
    EXPECT_EQ(game.Do("text Swish/Count"), "4");
    EXPECT_FALSE(game.Shows("FlapLeft"));

    game.Do("wait-gone Swish\n wait-gone FlapCounter\n wait-for Results/Flaps");
    EXPECT_EQ(game.Do("text Results/Flaps"), "4 flaps");
}

TEST(TouchJourney, TheCounterFollowsTouchesAndArrowKeysThroughTheParsAndStartsAgainWithTheHole) {
    DrivenGame game({"--hole", FirstHole, "--port", "0"});
    game.Do("fly L5 -15");
    EXPECT_EQ(game.Do("text FlapCounter"), "Par 5\n1");

    // Eight commands other than waits would be too simple a count: Left and A come without a wait
    // between them, as do D and FlapRight, and each pair makes one flap. The six inputs thus add
    // four, from 1 to 5.
    const std::string fourFlaps = R"(key Right
                                     wait 0.2
                                     key Left
                                     key A
                                     wait 0.2
                                     key D
                                     tap FlapRight
                                     wait 0.2
                                     tap FlapLeft
                                     wait 0.2)";
    game.Do(fourFlaps);
    EXPECT_EQ(game.Do("text FlapCounter"), "Par 5\n5");
    game.Do("key Right\n wait 0.2\n key Left\n wait 0.2");
    // The counter names the lowest par not yet exceeded: 7 flaps are past 5 and get 8, 11 get 14.
    // At 19 even the last par is exceeded, and the number stands alone.
    EXPECT_EQ(game.Do("text FlapCounter"), "Par 8\n7");
    game.Do(fourFlaps);
    EXPECT_EQ(game.Do("text FlapCounter"), "Par 14\n11");
    game.Do(fourFlaps);
    game.Do(fourFlaps);
    EXPECT_EQ(game.Do("text FlapCounter"), "19");

    game.Do("tap Restart\n fly -1");
    EXPECT_EQ(game.Do("text FlapCounter"), "Par 5\n0");
}

} // namespace
} // namespace pw
