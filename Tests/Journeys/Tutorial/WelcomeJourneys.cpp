/*
 * Plays the welcome and the first egg's tutorial in the real game, and checks that a welcome that
 * was completed or skipped does not come back. The games need WithTutorials, because the usual
 * options leave these lessons out. Each lesson is recognised by a phrase in its speech bubble, so
 * WaitForWords sets the pace: strokes sent before the right words appear would fall into another
 * lesson.
 */
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"

#include <QUdpSocket>
#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pw {
namespace {

using server::TestServer;
using testing::HasSubstr;
using testing::Not;

// Callers pass only a fragment that tells one bubble from the others. The quotes keep words with
// spaces together as one target.
void WaitForWords(DrivenGame& game, const std::string& words) {
    game.Do(fmt::format("wait-for \"Bubble/text={0}\"\n wait 0.5", words));
}

void ReachGreeting(DrivenGame& game) {
    PassAgeAndName(game);
    game.Do("wait-for TapHint");
}

// A miss is recorded but does not throw, so the journey goes on to the next wait. The command is a
// parameter so that the same strokes can be flown by touch or, with "fly-keys", by keyboard.
void FlyIntoCup(DrivenGame& game, const std::string& strokes, const std::string& command = "fly") {
    EXPECT_THAT(game.Do(command + " " + strokes), testing::EndsWith("FINISHED"));
}

TEST(WelcomeJourney, TeachesEveryMoveByTouchAndNeverReturns) {
    const TestServer server;
    DrivenGame game(WithTutorials(WithServer(server)));
    ReachGreeting(game);
    EXPECT_FALSE(game.Shows("FlapRight"));
    game.Do("key Escape\n tap @960,700");

    WaitForWords(game, "to flap");
    EXPECT_FALSE(game.Shows("FlapLeft"));
    // Two long holds with a short gap: 1.4 seconds, 0.1 released, then 1.95. The keyboard journey
    // uses the same timing.
    game.Do(
        "press FlapRight\n wait 1.4\n release FlapRight\n wait 0.1\n press FlapRight\n wait 1.95\n release FlapRight");
    WaitForWords(game, "under the ledge");
    FlyIntoCup(game, "-6 R84 -6 R39 B42 L157 -100");
    WaitForWords(game, "to glide");
    FlyIntoCup(game, "-6 R198 -6 R13 -200");

    // A cup that is reached without the lesson does not count.
    WaitForWords(game, "dive-bomb");
    FlyIntoCup(game, "-6 R37 -12 R89 -300");
    // Leaves time for the next lesson to appear, so that finding the old words afterwards means
    // something.
    game.Do("wait 4");
    EXPECT_THAT(game.Do("text Bubble"), HasSubstr("dive-bomb"));
    // Unlike the flight before, this one has a B stroke, B200, and so completes the lesson.
    FlyIntoCup(game, "-6 R25 -5 R25 -5 R25 -5 R24 B200 -200");

    WaitForWords(game, "natural");
    game.Do("tap @960,700");
    WaitForLandingMenu(game);
    // The report must have gone through before the restart further down, which relies on the
    // tutorial being known as done.
    game.Do("wait-log \"Successfully reported tutorial progress\"\n tap SinglePlayerButton\n tap WorldSelectButton[0]");
    game.Do("tap CourseSelectButton[0]\n tap Hole1\n tap FlapLeft\n tap Pause");

    // Leaves from a paused hole. The landing menu can only be reached now if the welcome does not
    // start again.
    game.Restart();
    WaitForLandingMenu(game);
}

TEST(WelcomeJourney, WorksByKeysWithTheServerDownAndSurvivesRestarts) {
    DrivenGame game(WithTutorials(WithoutServer()));
    ReachGreeting(game);
    // The failed sign-in has logged errors, and WaitForLandingMenu, which would claim them, is not
    // reached before the restart. Unclaimed, they would fail the journey as the game quits.
    game.Do("errors");
    game.Restart();
    // R during the camera's opening flight, which then never lands.
    game.Do("wait-for SkimmoNetworkBird\n wait 1\n key R\n wait-for TapHint\n key Right");
    WaitForWords(game, "to flap");
    game.Do("key Right");
    WaitForWords(game, "Flap on");
    // Neither key may end or break the lesson: the holds that follow must still complete it.
    game.Do("key Escape\n key R\n wait 2");
    game.Do("key-down Right\n wait 1.4\n key-up Right\n wait 0.1\n key-down Right\n wait 1.95\n key-up Right");
    WaitForWords(game, "under the ledge");
    FlyIntoCup(game, "-6 R84 -6 R39 B42 L157 -100", "fly-keys");
    WaitForWords(game, "to glide");
    FlyIntoCup(game, "-6 R198 -6 R13 -200", "fly-keys");
    WaitForWords(game, "dive-bomb");
    FlyIntoCup(game, "-6 R25 -5 R25 -5 R25 -5 R24 B200 -200", "fly-keys");
    WaitForWords(game, "natural");
    game.Do("key Right");
    WaitForLandingMenu(game);
    // With no server to ask, the completed welcome can only be remembered in the game's own data
    // folder.
    game.Restart();
    WaitForLandingMenu(game);
}

TEST(WelcomeJourney, SkippingCountsAsCompletedOnARecoveredAccountToo) {
    const TestServer server;
    // The two games have separate data folders and share nothing but the server, so what the
    // second knows of the tutorial must come from the account.
    DrivenGame first(WithTutorials(WithServer(server))), second(WithTutorials(WithServer(server)));
    const std::string credentials = "tap Email/Input\n type pip@example.org\n key Return\n type correct-horse\n"
                                    "tap EmailEntryDialog/Submit\n";
    ReachGreeting(first);
    first.Do("tap @960,700");
    WaitForWords(first, "to flap");
    first.Do("tap Skip");
    WaitForLandingMenu(first);
    // Ties the first player's account to the credentials that the second game then recovers it
    // with.
    first.Do("tap SettingsButton\n tap SecureAccount\n" + credentials + "wait-for \"text=Safe and sound\"");

    // Stops after the age, because recovering the account takes the place of entering a name.
    PassAgeGate(second);
    second.Do("tap RecoverAccount\n" + credentials);
    WaitForLandingMenu(second);
    // The log is read once the landing menu is there, by which time a tutorial would have been
    // entered.
    EXPECT_THAT(second.Log(), Not(HasSubstr("Entering Tutorial")));
}

TEST(WelcomeJourney, AHoleThatCannotBeHostedLeadsHomeAndIsTriedAgainNextTime) {
    const TestServer server;
    QUdpSocket squatter;
    // Port 0 lets the system choose a free port, and DontShareAddress keeps the game from binding
    // it as well.
    ASSERT_TRUE(squatter.bind(QHostAddress::LocalHost, 0, QUdpSocket::DontShareAddress));
    // The port's value is the element right after "--port", so that one is overwritten with the
    // port just taken.
    std::vector<std::string> options = WithTutorials(WithServer(server));
    *std::next(std::ranges::find(options, "--port")) = std::to_string(squatter.localPort());
    DrivenGame game(options);
    PassAgeAndName(game);
    // The final command claims the errors from the failed hosting, which would otherwise fail the
    // test when Restart quits the game.
    game.Do("tap DialogPopup/text=OK\n tap SinglePlayerButton\n tap WorldSelectButton[0]\n errors");

    // The options still name the same port, so it has to be free before the game starts again.
    squatter.close();
    game.Restart();
    // The hint belongs to the greeting, so its return shows that the failed attempt did not count
    // as completed.
    game.Do("wait-for TapHint");
}

TEST(EggTutorialJourney, TheFirstEggIsExplainedAndHatchesAtTheTap) {
    const TestServer server;
    DrivenGame game(WithTutorials(WithServer(server)));
    ReachGreeting(game);
    // Skips only the welcome; the first egg's tutorial is still to come.
    game.Do("tap Skip");
    WaitForLandingMenu(game);
    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1");
    // Three finished holes are enough for the first level-up, so the third goes home, where it is
    // waiting.
    for (int hole = 1; hole <= 3; ++hole) {
        FinishHole(game, fmt::format("Courses/Meadow/FirstFlight/{0:02}", hole));
        game.Do(hole < 3 ? "tap ScoreBoard/Next" : "tap ScoreBoard/Home");
    }
    game.Do("tap LevelUpMenu/Next\n wait-for TapHint\n key Escape\n tap @960,700");
    WaitForWords(game, "Tap the egg");
    // The usual prompt, which HatchEgg waits for, must be absent while the bubble gives the
    // instruction.
    EXPECT_FALSE(game.Shows("TapToOpen"));
    EXPECT_FALSE(game.Shows("TapHint"));
    game.Do("poke Egg\n wait-for Hatchling\n tap Corner/Next\n tap Corner/Equip\n wait-for PlayerInfo");
}

} // namespace
} // namespace pw
