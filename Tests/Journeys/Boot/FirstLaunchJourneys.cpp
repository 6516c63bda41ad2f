/*
 * Takes the game through its first launches, from the age gate and the name screen to the landing
 * menu, and through launches where something is amiss: a damaged preferences file, a server that
 * is down or refuses a name, an outdated game, a host that has gone. Each test starts its own
 * game, and most give it a server of their own. They compare what the screen shows with the
 * preferences on disk and the accounts in the server's database.
 */
#include "Platform/Core/Files.h"
#include "Platform/Core/Json.h"
#include "Tests/Journeys/Support/NewPlayer.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using server::TestServer;
using testing::HasSubstr;

Json Preferences(const DrivenGame& game) {
    return Json::parse(Files::Read(game.DataFolder() / "Preferences.json").value());
}

// Names no account in the query, so it suits only a server that holds a single one.
std::string NameOnServer(const TestServer& server) {
    return std::get<0>(server.Connect().SelectOne<std::string>("SELECT name FROM accounts").value());
}

TEST(FirstLaunch, AsksForAgeAndNameOnceAndEndsOnTheLandingMenu) {
    const TestServer server;
    DrivenGame game(WithServer(server));

    // No age has been chosen yet, so neither the poke nor Escape may close the popup: the drag
    // that follows still needs its slider.
    game.Do("wait-for AgeGatePopup\n wait 1\n poke ConfirmAgeButton\n key Escape\n wait 1");
    game.Do("drag AgeSlider 600 0");
    EXPECT_EQ(game.Do("text AgeGatePopup/Age"), "50+");
    game.Do("tap ConfirmAgeButton");

    // "Ro" has two characters, one too few. The refused text stays in the field, so "bin" typed at
    // its end makes "Robin".
    game.Do("tap NameInput/Input\n type Ro\n key Return\n wait 1");
    EXPECT_EQ(game.Do("text NameInput/LowerText"), "Use 3 to 16 characters.");
    game.Do("tap NameInput/Input\n key End\n type bin\n key Return");
    WaitForLandingMenu(game);
    EXPECT_EQ(game.Do("text NameTag"), "Robin");
    EXPECT_TRUE(game.Shows("NameTag/IsOnline"));
    EXPECT_EQ(NameOnServer(server), "Robin");

    // Nothing answers the age gate or the name screen this time, so the landing menu is reached
    // only if neither is asked again.
    game.Restart();
    WaitForLandingMenu(game);
    EXPECT_EQ(game.Do("text NameTag"), "Robin");
    game.Do("key Escape\n wait-for ConfirmationDialog");
}

TEST(FirstLaunch, ADamagedPreferencesFileStillLeadsBackToTheSameAccount) {
    const TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game, "Robin");
    const std::string id = std::get<0>(server.Connect().SelectOne<std::string>("SELECT id FROM accounts").value());
    // An unusual sum marks the account: a fresh one that happened to be called Robin as well would
    // not show 4,321 below.
    server.SetBux(id, 4321);
    const std::filesystem::path file = game.DataFolder() / "Preferences.json";
    const std::string whole = Files::Read(file).value();
    // Every key stays and only its value changes, so the file still parses as an object and the
    // fault lies in the types alone.
    Json mistyped = Preferences(game);
    for (auto& [key, value] : mistyped.items())
        value = Json::array();

    const std::pair<const char*, std::string> damages[] = {
        {"empty", ""},
        {"half-written", whole.substr(0, whole.size() / 2)},
        {"garbage", "\x7f\xff gone"},
        {"of another shape", "[" + whole + "]"},
        {"with every value of another type", mistyped.dump()},
    };
    for (const auto& [kind, damage] : damages) {
        SCOPED_TRACE(kind);
        // The game must be gone before the file is written, or it could save its own preferences
        // over the damage.
        game.Kill();
        Files::WriteAtomically(file, damage);
        game.Restart();
        // The answer to the age gate went with the file.
        PassAgeGate(game);
        game.Do("wait-log \"Checking Update Available\"\n wait-for PlayerModeMenu\n wait 0.5");
        EXPECT_THAT(game.Do("errors"), testing::AnyOf(HasSubstr("is damaged"), HasSubstr("so it is ignored")));
        EXPECT_TRUE(game.Shows("NameTag/IsOnline"));
        EXPECT_EQ(game.Do("text NameTag"), "Robin");
        EXPECT_EQ(game.Do("text PlayerInfo/Bux"), "4,321");
        // Still one account after each round: the game found its way back and did not sign up
        // anew.
        EXPECT_EQ(std::get<0>(server.Connect().SelectOne<int>("SELECT count(*) FROM accounts").value()), 1);
    }
}

TEST(FirstLaunch, OnlyPlayersOfSixteenOrMoreMayBeTracked) {
    for (const auto& [age, mayBeTracked] : {std::pair(15, false), std::pair(16, true)}) {
        const TestServer server;
        DrivenGame game(WithServer(server));
        // The slider is tapped in its middle, at 25, and has 16 units to a year.
        game.Do(fmt::format("tap AgeSlider\n drag AgeSlider {0} 0", (age - 25) * 16));
        // Age 15 is a drag of -160 and 16 one of -144. The popup's age is checked first, because a
        // slider one year off would test the wrong side of the limit.
        ASSERT_EQ(game.Do("text AgeGatePopup/Age"), std::to_string(age));
        game.Do("tap ConfirmAgeButton\n wait-for NameInput");
        EXPECT_EQ(Preferences(game)["tracking_player_over_tracking_age"], mayBeTracked);
        EXPECT_FALSE(Preferences(game).contains("tracking_player_accepted_terms")) << "It showed no terms.";
    }
}

TEST(FirstLaunch, WorksWithTheServerDownAndHandsItTheNameLater) {
    TestServer server;
    // Stopped before the game starts, so the whole first launch, name included, happens offline.
    server.Stop();
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game, "Wren");
    EXPECT_EQ(game.Do("text NameTag"), "Wren");
    EXPECT_FALSE(game.Shows("NameTag/IsOnline"));

    server.Start();
    game.Restart();
    WaitForLandingMenu(game);
    EXPECT_TRUE(game.Shows("NameTag/IsOnline"));
    EXPECT_EQ(NameOnServer(server), "Wren");
}

TEST(FirstLaunch, TheNameScreenStaysUntilThereIsAName) {
    TestServer server;
    DrivenGame game(WithServer(server));
    PassAgeGate(game);
    game.Do("wait-for NameInput");
    // The age is given but no name yet; the tap on the input below works only if the name screen
    // comes back.
    game.Restart();

    // The trigger aborts each change of a name, so the server answers but cannot store the one it
    // is sent.
    server.Connect().Execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF name ON accounts BEGIN SELECT RAISE(ABORT, 'no'); END");
    game.Do("tap NameInput/Input\n type Robin\n tap SubmitNameButton\n wait-log \"Failed to change name\"\n wait 1");
    EXPECT_THAT(game.Do("text NameInput/LowerText"), HasSubstr("Try another"));

    // Now there is no server to refuse it, and the name still in the field is accepted as it
    // stands.
    server.Kill();
    game.Do("tap SubmitNameButton");
    WaitForLandingMenu(game);
    EXPECT_EQ(game.Do("text NameTag"), "Robin");
}

TEST(Home, TellsAnOutdatedGameToUpdateAndLetsItPlayOffline) {
    // A minimum far above the game's own version makes the game count as outdated.
    const TestServer server({.Arguments = {"--minimum-app-version", "999.0.0"}});
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    game.Do("wait-for AppUpdateRequiredDialog\n wait 1\n key Escape\n wait-log \"Checking for Deeplink\"");
    game.Do("wait-gone AppUpdateRequiredDialog\n tap MenuBird");
}

TEST(Home, ExplainsToAGuestThatTheHostHasGone) {
    const std::vector<std::string> shared = WithoutServer({"--real-clock"});
    const auto as = [&](std::string role) {
        std::vector<std::string> options = shared;
        options.insert(options.end(), {std::move(role), "127.0.0.1"});
        return options;
    };
    DrivenGame host(as("--host"));
    // The host has its bird before the guest starts, so there is a game to join.
    host.Do("wait-for SkimmoNetworkBird");
    DrivenGame guest(as("--join"));
    guest.Do("wait-for SkimmoNetworkBird");

    host.Kill();
    guest.Do("timeout 90\n wait-for DialogPopup\n wait 1");
    // The first letter is left out so that the match holds whether or not the word begins with a
    // capital.
    EXPECT_THAT(guest.Do("text DialogPopup/Body"), HasSubstr("onnection"));
    guest.Do("tap DialogPopup/text=OK\n wait-log \"Checking for Deeplink\"\n tap MenuBird");
}

} // namespace
} // namespace pw
