/*
 * Plays a hole while the data folder of a serverless game cannot be written, once for each kind of
 * trouble, and checks that nothing is lost. What the screen says during the trouble is kept as the
 * yardstick. After the folder is mended and the game restarted, the same text has to come up
 * again.
 */
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pw {
namespace {

using testing::HasSubstr;

void OpenFirstHoles(DrivenGame& game) {
    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n wait-for Hole1\n wait 1");
}

TEST(DataFolder, AFullOrReadOnlyOneIsLoggedAndWhatWasPlayedMeanwhileIsSavedOnceItWorks) {
    for (const auto& [state, reason] :
         {std::pair("full", "No space left on device"), std::pair("read-only", "Read-only file system")}) {
        SCOPED_TRACE(state);
        DrivenGame game(WithoutServer());
        ReachLandingMenu(game);
        game.Do(std::string("disk ") + state);
        OpenFirstHoles(game);
        game.Do("tap Hole1");
        FinishHole(game, "Courses/Meadow/FirstFlight/01");
        game.Do("tap ScoreBoard/Holes\n wait-for HoleSelect\n wait 8\n background\n foreground");
        const std::string progress = game.Do("text PlayerInfo\n text HoleSelect");

        std::istringstream errors(game.Do("errors"));
        int count = 0;
        for (std::string error; std::getline(errors, error); ++count) {
            EXPECT_THAT(error, HasSubstr("Cannot write"));
            EXPECT_THAT(error, HasSubstr(reason));
        }
        // The loop passes on an empty log too, so the count is what proves that the trouble was
        // logged at all.
        EXPECT_GT(count, 0);

        game.Do("disk ok");
        game.Restart();
        WaitForLandingMenu(game);
        OpenFirstHoles(game);
        EXPECT_EQ(game.Do("text PlayerInfo\n text HoleSelect"), progress);
    }
}

} // namespace
} // namespace pw
