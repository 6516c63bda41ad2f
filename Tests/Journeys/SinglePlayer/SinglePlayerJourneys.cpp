/*
 * Plays single-player holes in the real game and checks that stars, flap counts and a course
 * unlock outlast a restart. Each test starts its own game, walks the menus with OpenCourses or
 * OpenHoles, flies holes with FinishHole and compares texts read from the screen. One journey is
 * shared by two tests, with and without a server, so both must give the same progress.
 */
#include "Tests/Journeys/Support/Eggs.h"
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pw {
namespace {

constexpr const char* SecondCourse = "CourseSelectButton[1]";

// Pads the number to two digits, so 2 gives "Courses/Meadow/FirstFlight/02", the key under which
// FinishHole finds the stored way.
std::string Hole(int number) {
    return fmt::format("Courses/Meadow/FirstFlight/{0:02}", number);
}

void OpenCourses(DrivenGame& game) {
    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n wait-for CourseSelect");
}

void OpenHoles(DrivenGame& game) {
    OpenCourses(game);
    game.Do("tap CourseSelectButton[0]\n wait-for Hole1");
}

// Joins both texts into one string, so a single comparison covers the player's totals and the
// whole list of holes.
std::string Progress(DrivenGame& game) {
    return game.Do("text PlayerInfo\n text HoleSelect");
}

void PlayOneHoleAndRestart(DrivenGame& game) {
    ReachLandingMenu(game);
    OpenHoles(game);
    // With no record beforehand, the flap count read further down can only come from this flight.
    EXPECT_FALSE(game.Shows("Hole2/Record"));
    game.Do("tap Hole2");
    FinishHole(game, Hole(2));
    // The counter still shows the flap that a swish takes off; the results board gives the score, "1 flap".
    game.Do("wait-for ScoreBoard/Flaps");
    const std::string board = game.Do("text ScoreBoard/Flaps");
    // Cuts at the first space: "1 flap" becomes "1", the form in which Hole2/Flaps shows it.
    const std::string flaps = board.substr(0, board.find(' '));

    game.Do("tap ScoreBoard/Holes\n wait-for HoleSelect");
    EXPECT_EQ(game.Do("text PlayerInfo/Stars"), "0");
    game.Do("wait 8");
    EXPECT_EQ(game.Do("text PlayerInfo/Stars"), "1");
    EXPECT_NE(game.Do("text PlayerInfo/Bux"), "0");
    EXPECT_EQ(game.Do("text Hole2/Flaps"), flaps);
    // Taken only after the wait above, because a total that is still counting up would differ from
    // the one after the restart.
    const std::string progress = Progress(game);

    game.Do("tap BackButton\n wait 1\n wait-for CourseSelectButton");
    game.Do("key Escape\n wait 1\n wait-for WorldSelectButton");
    game.Do("tap BackButton\n wait-for PlayerModeMenu");
    game.Restart();
    WaitForLandingMenu(game);
    OpenHoles(game);
    game.Do("wait 1");
    EXPECT_EQ(Progress(game), progress);
}

TEST(SinglePlayerJourney, AFinishedHoleIsCountedUpAndSurvivesARestart) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    PlayOneHoleAndRestart(game);
}

TEST(SinglePlayerJourney, ItIsTheSameWithTheServerDown) {
    DrivenGame game(WithoutServer());
    PlayOneHoleAndRestart(game);
}

TEST(SinglePlayerJourney, TheSeventhStarUnlocksTheSecondCourseAndThatIsShownOnce) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    const auto inSecondCourse = [](const char* part) { return fmt::format("{0}/{1}", SecondCourse, part); };
    ReachLandingMenu(game);
    OpenCourses(game);
    EXPECT_EQ(game.Do("text " + inSecondCourse("Requirement")), "7");

    game.Do("tap CourseSelectButton[0]\n tap Hole1");
    // Seven finished holes meet the requirement of 7 read above. The seventh leaves for the list
    // of holes instead of starting an eighth.
    for (int number = 1; number <= 7; ++number) {
        FinishHole(game, Hole(number));
        game.Do(number < 7 ? "tap Next" : "tap ScoreBoard/Holes");
    }
    // An unlock that was not yet shown outlasts a restart, and so do the level-ups, which come before it.
    game.Do("wait-for HoleSelect");
    game.Restart();
    WaitForLandingMenu(game);
    PassLevelUps(game);
    OpenCourses(game);
    game.Do("wait-for " + inSecondCourse("UnlockParticles"));
    game.Do("wait-gone " + inSecondCourse("UnlockParticles") + "\n wait 1");

    // The particles have come and gone by now, so the missing requirement must come from saved
    // progress.
    game.Restart();
    WaitForLandingMenu(game);
    OpenCourses(game);
    EXPECT_FALSE(game.Shows(inSecondCourse("Requirement")));
    const std::string name = game.Do("text " + inSecondCourse("Title"));
    EXPECT_EQ(game.Do(fmt::format("tap {0}\n wait-for Hole1\n text HoleSelect/TitleLabel", SecondCourse)), name);
}

} // namespace
} // namespace pw
