#include "Tests/Journeys/Support/Lobbies.h"
#include "Tests/Journeys/Support/NewPlayer.h"
#include "Tests/Journeys/Support/Ways.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

TEST(StatisticsJourney, TheFlapsOfAFinishedHoleReachTheServerAtTheRoundsEnd) {
    server::TestServer server;
    DrivenGame game(WithServer(server));
    ReachLandingMenu(game);
    game.Do("tap SinglePlayerButton\n tap WorldSelectButton[0]\n tap CourseSelectButton[0]\n tap Hole1");
    FinishHole(game, "Courses/Meadow/FirstFlight/01");
    const int flaps = std::stoi(game.Do("text FlapCounter/Count"));
    ASSERT_GT(flaps, 0);
    game.Do("wait-log [StatisticsManager] Successfully reported progress");

    const auto rows = server.Connect().Select<std::string, std::int64_t>(
        "SELECT name, thousandths FROM statistics WHERE name = 'TotalFlaps'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<1>(rows.front()), flaps * 1000);
}

TEST(StatisticsJourney, AHostCountsTheFriendlyMatchThatItStartsAndSendsItWhenTheAppComesBack) {
    server::TestServer server;
    DrivenGame host(WithServer(server));
    ReachLandingMenu(host);
    HostLobby(host);
    host.Do("tap LobbyButton\n tap StartButton\n wait-log Incrementing stat for Total Friend Matches Played.");
    host.Do("background\n foreground\n wait-log [StatisticsManager] Successfully reported progress");

    const auto rows = server.Connect().Select<std::int64_t>(
        "SELECT thousandths FROM statistics WHERE name = 'TotalFriendlyMatchesPlayed'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<0>(rows.front()), 1000);
}

} // namespace
} // namespace pw
