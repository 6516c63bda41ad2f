/*
 * Checks that what players do reaches the server's database as statistics and analytics events.
 * Each test starts its own server, drives one or two games against it, and waits for the log line
 * that confirms a report before it queries the statistics. Amounts are stored in thousandths, so a
 * count on the screen is multiplied by 1000 for the comparison.
 */
#include "Platform/Core/Files.h"
#include "Platform/Core/Json.h"
#include "Tests/Journeys/Support/Lobbies.h"
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"
#include "Tests/Support/UdpProxy.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using namespace std::chrono_literals;

// Throws if no account has that name, so the player must have signed in under it first.
std::string AccountOf(const server::TestServer& server, const std::string& name) {
    return std::get<0>(
        server.Connect().SelectOne<std::string>("SELECT id FROM accounts WHERE name = :name", name).value());
}

// A missing row gives nullopt, which stays distinct from a stored 0; the caller decides whether
// the two mean the same.
std::optional<std::int64_t> Flaps(const server::TestServer& server, const std::string& account) {
    const auto row = server.Connect().SelectOne<std::int64_t>(
        "SELECT thousandths FROM statistics WHERE account_id = :account AND name = 'TotalFlaps'", account);
    return row ? std::optional(std::get<0>(*row)) : std::nullopt;
}

// The server announces its port in its log, and that line must be there before this is called. The
// conversion stops at the first character that is no digit, so the rest of the log does no harm.
std::uint16_t RelayPort(const server::TestServer& server) {
    constexpr std::string_view announcement = "Relaying on UDP port ";
    const std::string log = server.Log();
    return std::stoi(log.substr(log.find(announcement) + announcement.size()));
}

/// The names of the events that the server has from this game.
std::vector<std::tuple<std::string>> EventsOf(const server::TestServer& server, const DrivenGame& game) {
    // The install id ties the batches to this one game, which matters when two games report to the
    // same server. The game must have written its preferences already.
    const std::string installId =
        Json::parse(Files::Read(game.DataFolder() / "Preferences.json").value()).at("analytics_install_id");
    return server.Connect().Select<std::string>("SELECT DISTINCT e.name FROM analytics_events e JOIN analytics_batches "
                                                "b ON e.batch_id = b.id WHERE b.install_id = :install",
                                                installId);
}

TEST(StatisticsJourney, TheFlapsOfAFinishedHoleReachTheServerAtTheRoundsEnd) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1");
    FinishHole(game, "Courses/Meadow/FirstFlight/01");
    const int flaps = std::stoi(game.Do("text FlapCounter/Count"));
    // Without this, a counter that stayed at 0 would agree with a stored 0 and prove nothing.
    ASSERT_GT(flaps, 0);
    game.Do("wait-log [StatisticsManager] Successfully reported progress");

    const auto rows = server.Connect().Select<std::string, std::int64_t>(
        "SELECT name, thousandths FROM statistics WHERE name = 'TotalFlaps'");
    ASSERT_EQ(rows.size(), 1u);
    // A counter of 3 must be stored as 3000.
    EXPECT_EQ(std::get<1>(rows.front()), flaps * 1000);
}

TEST(StatisticsJourney, AHostCountsTheFriendlyMatchThatItStartsAndSendsItWhenTheAppComesBack) {
    server::TestServer server;
    DrivenGame host(WithServer(server));
    ReachLandingMenu(host);
    HostLobby(host);
    host.Do("tap LobbyButton\n tap StartButton\n wait-log Incrementing stat for Total Friend Matches Played.");
    // Going to the background and back is what prompts the report here, as no round has ended yet.
    host.Do("background\n foreground\n wait-log [StatisticsManager] Successfully reported progress");

    const auto rows = server.Connect().Select<std::int64_t>(
        "SELECT thousandths FROM statistics WHERE name = 'TotalFriendlyMatchesPlayed'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<0>(rows.front()), 1000);
}

TEST(StatisticsJourney, AGuestOnALaggingLineCountsItsOwnFlapsOnceAndReportsItsBird) {
    // Players are sent to 127.0.0.2 for the relay, where the line waits for them.
    const server::TestServer server({.Arguments = {"--relay-address=127.0.0.2"}});
    // Holds packets back by about 120 ms, so that the guest flaps well before the host's answer
    // can arrive.
    const UdpProxy line(RelayPort(server), {.Delay = 120ms, .Jitter = 10ms}, {.Host = 1, .Port = RelayPort(server)});
    DrivenGame host(WithServer(server)), guest(WithServer(server));
    ReachLandingMenu(host, "Robin");
    ReachLandingMenu(guest, "Wren");
    const std::string wren = AccountOf(server, "Wren");
    // Gives Wren 150 flaps from earlier, so the test can tell adding to a total from replacing it.
    server.Connect().Execute(
        "INSERT INTO statistics (account_id, name, thousandths) VALUES (:account, 'TotalFlaps', 150000)", wren);
    // The row was written while the game was running. Only a new start, waited for until the
    // progress is retrieved, makes the game count on from 150.
    guest.Restart();
    WaitForLandingMenu(guest);
    guest.Do("wait-log [StatisticsManager] Successfully retrieved progress");

    JoinLobby(guest, HostLobby(host));
    // This rename is what causes the event that the end of the test looks for.
    guest.Do("tap LobbyButton\n tap RenameButton\n tap AliasInput\n type Finch\n key Return");
    host.Do("tap LobbyButton\n wait-for PlayersView/text=Finch\n tap SettingsTab\n tap GameTypeButton");
    host.Do("wait 1\n tap StartButton");
    guest.Do("timeout 60\n wait-for ExitMatch");
    guest.Do("fly R6 -40 R6 -40 R6 -40\n wait 2");
    // Confirms the three strokes on the guest's own bird before the stored total is judged by
    // them.
    ASSERT_EQ(guest.Do("text SkimmoClientBird (ClientId:1<Local Player>)/BirdFlaps"), "3");

    guest.Do("background\n wait 2\n foreground\n wait-log [StatisticsManager] Successfully reported progress");
    // 150 earlier flaps and 3 new ones make 153, stored as 153000. A flap counted twice would push
    // it higher.
    EXPECT_EQ(Flaps(server, wren), 153'000);
    // Corrections that come later on the line count nothing again.
    guest.Do("wait 3\n background\n wait 2\n foreground\n wait-log \"Statistics payload hasn't changed\"");
    // A host that has not flapped may have no row at all, which is as good as 0 here.
    EXPECT_EQ(Flaps(server, AccountOf(server, "Robin")).value_or(0), 0) << "The host counts only its own bird.";
    // Events do not arrive together with the statistics, so this asks again every 5 seconds, for
    // at most 100 seconds of waiting.
    for (int tries = 0; tries < 20 && EventsOf(server, guest).empty(); ++tries)
        guest.Do("wait 5");
    EXPECT_THAT(EventsOf(server, guest), testing::Contains(std::tuple("PlayerChangedDisplayNameInFriendlyLobby")));
}

} // namespace
} // namespace pw
