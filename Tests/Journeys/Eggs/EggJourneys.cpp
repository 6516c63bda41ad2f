/*
 * Follows an egg from the level that brings it to the bird that hatches, online, offline, twice in
 * a row and after a killed game. EarnTheSecondLevel flies three holes and stops on the results,
 * LevelUp goes on to the level-up screen, and HatchEgg returns the name of the hatched bird. Since
 * every test owns its server, it can settle the egg's content or take the server away between two
 * of these steps.
 */
#include "Tests/Journeys/Support/Eggs.h"
#include "Tests/Journeys/Support/Lobbies.h"
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::HasSubstr;

/// Settles what an egg holds: five parts that are easily told apart.
constexpr const char* PromisedBird = R"({"recipeData": {"rarity": "common"}, "bird": {"id": "", "name": "Waffles",
    "rarity": "epic", "body": "toucan", "wings": "barn-owl", "palette": "teapot", "trail": "ember", "cup_sound": "hen"}})";

// The number is padded to two digits, so 4 gives "Courses/Meadow/FirstFlight/04".
std::string Hole(int number) {
    return fmt::format("Courses/Meadow/FirstFlight/{0:02}", number);
}

/// Three holes bring the second level. Ends on the third hole's results.
void EarnTheSecondLevel(DrivenGame& game) {
    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1");
    for (int hole = 1; hole <= 3; ++hole) {
        FinishHole(game, Hole(hole));
        // No Next after the third hole: its results stay open, and the caller chooses between
        // going on to the level-up and killing the game there.
        if (hole < 3)
            game.Do("tap ScoreBoard/Next");
    }
    game.Do("wait-for ScoreBoard/Holes");
}

/// Ends on the level-up's last screen.
void LevelUp(DrivenGame& game) {
    EarnTheSecondLevel(game);
    game.Do("tap ScoreBoard/Holes\n wait-for LevelUpMenu/Next");
}

// The trail and the cup sound can be waited for as objects of the bird. Body, wings and palette
// are looked up in the log instead, and [^\n]* keeps each match within one BirdDetailsChanged
// line.
void ExpectWafflesInPlay(DrivenGame& game) {
    game.Do("wait-for SkimmoClientBird/ember\n wait-for SkimmoClientBird/hen");
    for (const char* part : {"toucan", "barn-owl", "teapot"})
        EXPECT_THAT(game.Log(), testing::ContainsRegex(fmt::format("BirdDetailsChanged~[^\n]*{0}", part)));
}

TEST(EggJourney, ALevelsEggHatchesABirdThatIsEquippedFlownAndSeenByAnotherPlayer) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    LevelUp(game);
    // Has to run after the level-up, when the egg exists, and before Next leads to its hatching.
    // Without a WHERE it changes every item, which is fine while this egg is the one that matters.
    server.Connect().Execute("UPDATE items SET data = :data", PromisedBird);

    game.Do("tap LevelUpMenu/Next");
    EXPECT_EQ(HatchEgg(game), "Waffles");
    EXPECT_THAT(game.Do("text BirdDetails"), HasSubstr("Toucan"));
    game.Do("tap Corner/Equip\n wait-for HoleSelect\n tap Hole4");
    FinishHole(game, Hole(4));
    ExpectWafflesInPlay(game);
    EXPECT_EQ(game.Do("get SkimmoClientBird/hen clip"), "CupSounds/hen");

    // The restart shows that the equipped bird was saved, and not merely kept in memory, before a
    // second player looks at it.
    game.Restart();
    WaitForLandingMenu(game);
    DrivenGame guest(WithServer(server));
    ReachLandingMenu(guest, "Pip");
    // HostLobby is an argument, so the lobby exists and its code is known before the guest starts
    // to join.
    JoinLobby(guest, HostLobby(game));
    ExpectWafflesInPlay(guest);
}

TEST(EggJourney, AnEggWonOfflineWaitsInTheHatcheryUntilThePlayerIsBackOnline) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    // Stopped after the landing menu, so that the account is made online but the level and its egg
    // are won without a server.
    server.Stop();
    LevelUp(game);
    game.Do("tap LevelUpMenu/Next\n wait-for TapToOpen\n wait 0.5\n poke Egg\n wait-for GetOnline\n wait-for EggAdded");
    game.Do("tap Corner/Close\n wait-for HoleSelect\n errors");

    // The server must be back before the game restarts, so that the sign-in at launch finds it.
    server.Start();
    game.Restart();
    WaitForLandingMenu(game);
    game.Do("tap AviaryTab\n tap HatcheryButton");
    // Nothing settles this egg's content, so the name is taken from the hatching and looked for
    // among the slots afterwards.
    const std::string name = HatchEgg(game);
    game.Do("tap Corner/Next\n wait-for EmptyNest\n tap Corner/Close\n wait-for Slots\n wait 1");
    EXPECT_THAT(game.Do("text Slots"), HasSubstr(name));
}

TEST(EggJourney, TwoLevelsReachedInARowAreShownInTurnAndLeadBackToTheLandingMenu) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1");
    // Three holes bring the second level and six the third. Next passes over the level reached on
    // hole 3, so both are waiting when Holes is tapped after hole 6.
    for (int hole = 1; hole <= 6; ++hole) {
        FinishHole(game, Hole(hole));
        game.Do(hole < 6 ? "tap ScoreBoard/Next" : "tap ScoreBoard/Holes");
    }

    for (const char* level : {"2", "3"}) {
        game.Do("wait-for LevelUpMenu/Next");
        EXPECT_EQ(game.Do("text LevelUpMenu/Level"), level);
        game.Do("tap LevelUpMenu/Next");
        HatchEgg(game);
        game.Do("tap Corner/Next\n wait-gone BirdDetails");
    }
    // The way back was saved again on the way to the second level, in the egg scene, which the main menu cannot open.
    game.Do("wait-for PlayerModeMenu\n wait 1");
    EXPECT_FALSE(game.Shows("HoleSelect"));
    EXPECT_FALSE(game.Shows("LevelUpMenu"));
}

TEST(EggJourney, ALevelReachedInAGameKilledOnItsResultsIsShownOnceAtTheNextStart) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    EarnTheSecondLevel(game);
    game.Do("wait 1");
    game.Kill();

    game.Restart();
    WaitForLandingMenu(game);
    game.Do("wait-for LevelUpMenu/Next\n tap LevelUpMenu/Next");
    HatchEgg(game);
    game.Do("tap Corner/Next\n wait-for SinglePlayerButton\n wait 3");
    EXPECT_FALSE(game.Shows("LevelUpMenu"));

    // Another start shows that the level-up was remembered as seen, and EmptyNest that its egg
    // does not wait in the hatchery as well.
    game.Restart();
    WaitForLandingMenu(game);
    game.Do("wait 5");
    EXPECT_FALSE(game.Shows("LevelUpMenu"));
    game.Do("tap AviaryTab\n tap HatcheryButton\n wait-for EmptyNest");
}

} // namespace
} // namespace pw
