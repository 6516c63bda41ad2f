/*
 * Checks that finishing the last open hole brings up the superstars and that the rewards are paid
 * once. Instead of flying every hole, the test stops the game, writes scores into the account kept
 * in its preferences file, restarts it and plays the first hole for real. The same file then tells
 * the player's wealth before the hole, after it and after two more launches.
 */
#include "Platform/Core/Json.h"
#include "Scripts/Rules/CourseCatalog.h"
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"
#include "Tests/ServerSupport/TestServer.h"

#include <fstream>
#include <gmock/gmock.h>

namespace pw {
namespace {

std::filesystem::path PreferencesFile(const DrivenGame& game) {
    return game.DataFolder() / "Preferences.json";
}

Json ReadPreferences(const DrivenGame& game) {
    return Json::parse(std::ifstream(PreferencesFile(game)));
}

// The account is a string of JSON inside the JSON file. It has to be parsed a second time here,
// and dumped to a string again before it is put back.
Json StoredAccount(const DrivenGame& game) {
    return ParseJson(ReadPreferences(game).at("account_details").get<std::string>());
}

/// Experience and Bux.
std::pair<int, int> StoredWealth(const DrivenGame& game) {
    const Json account = StoredAccount(game);
    return {account.at("experiencePoints"), account.at("currency").at("Bux").at("balance")};
}

/// As if every hole but the very first had been played offline: the first course to Superstar, the rest to Bronze.
void StoreProgressOnAllButTheFirstHole(const DrivenGame& game) {
    // Call this while the game is not running: the file is read, changed and written back as a
    // whole, so anything written in between would be lost.
    Json account = StoredAccount(game);
    const auto catalog = rules::LoadCourseCatalog(server::ShippedAssets() / "Courses");
    for (const rules::CourseRecord& course : catalog.Courses) {
        for (const rules::HoleRecord& hole : course.Holes) {
            // The very first hole stays open for the test to play. Courses without a world are
            // passed over too. What remains has to come to 269 holes, as the test expects one star
            // for each.
            if (hole.GlobalIndex == 0 || course.WorldID.empty())
                continue;
            const rules::ParValues& pars = hole.LowestFlapsModePars;
            // The operator[] creates the levels that a new account does not have yet, whereas at()
            // would throw.
            account["single_player_details"]["course_progress"][course.CourseID]["hole_progress"]
                   [std::to_string(hole.Index)]["lowest_flaps_mode_score"]["flap_count"] =
                       course.GlobalIndex == 0 ? pars.Superstar : pars.Bronze;
        }
    }
    Json preferences = ReadPreferences(game);
    preferences["account_details"] = DumpJson(account);
    std::ofstream(PreferencesFile(game)) << preferences;
}

TEST(SuperstarJourney, TheLastOf270HolesOpensSuperstarsAndTheirRewardsArePaidOnce) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    game.Kill();
    StoreProgressOnAllButTheFirstHole(game);
    game.Restart();
    WaitForLandingMenu(game);
    EXPECT_EQ(game.Do("text PlayerInfo/Stars"), "269");
    EXPECT_FALSE(game.Shows("SuperStarUnlock"));
    const auto before = StoredWealth(game);

    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1");
    FinishHole(game, "Courses/Meadow/FirstFlight/01");
    game.Do("wait-for Results\n wait 2");
    // Taken before SuperStarUnlock opens. As later launches must show the same pair, the Bux named
    // on that screen have to be in this sum already, and leaving the screen must add nothing.
    const auto paidByTheGame = StoredWealth(game);
    EXPECT_GT(paidByTheGame.second, before.second);

    // Its last stage has the Home button.
    while (!game.Shows("ScoreBoard/Home"))
        game.Do("tap ScoreBoard/Next\n wait 3");
    game.Do("tap ScoreBoard/Home\n wait-for SuperStarUnlock\n wait-for TapHint");
    EXPECT_FALSE(game.Shows("SuperStarUnlock/Next"));
    EXPECT_FALSE(game.Shows("Tutorial/Skip"));
    // Next appears after two hints have been tapped away, one after the other. The taps go to a
    // point on the screen, not to a control.
    game.Do("tap @720,700\n wait-gone TapHint\n wait-for TapHint\n tap @720,700\n wait-for SuperStarUnlock/Next");
    EXPECT_THAT(game.Do("text SuperStarUnlock/Collected"), testing::HasSubstr("You already have"));
    EXPECT_GT(std::stoi(game.Do("text SuperStarUnlock/Bux")), 0);
    game.Do("tap SuperStarUnlock/Next\n wait-gone SuperStarUnlock\n wait 10");

    // Each sign-in reports the progress again, and replaces the account by the server's.
    for (int launch = 0; launch < 2; ++launch) {
        game.Restart();
        WaitForLandingMenu(game);
        // Compares experience and Bux together, so a reward paid twice fails here, and so does one
        // that the server's account lacks.
        EXPECT_EQ(StoredWealth(game), paidByTheGame);
        EXPECT_FALSE(game.Shows("SuperStarUnlock"));
    }
}

} // namespace
} // namespace pw
