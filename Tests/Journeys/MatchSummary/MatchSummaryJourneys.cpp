/*
 * Lets two copies of the game race over the loopback address, with the host alone flying, and
 * checks that both show the same podiums, standings and winner. The games run on the real clock so
 * that they keep pace, and the host leaves it just to fly its hole. A separate test drives the
 * summary in its own scene.
 */
#include "Tests/Journeys/Support/DrivenGame.h"
#include "Tests/Journeys/Support/Ways.h"
#include "Tests/Support/UdpProxy.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::EndsWith;

constexpr const char* Hole = "Courses/Meadow/FirstFlight/01";

/// A race of two on the LAN, in which only the host flies.
class RaceJourney : public testing::Test {
protected:
    // The host must have its match up before the guest tries to join. That is why the guest is an
    // optional, started in here and not with the other members.
    RaceJourney() {
        _host.Do("timeout 120\n wait-for FriendlyMatchManager");
        _guest.emplace(std::vector<std::string>{"--real-clock", "--port", _port, "--join", "127.0.0.1"});
        _guest->Do("timeout 120");
    }

    /// Both at once, since neither game waits for the other. They must print the same.
    std::string OnBoth(const std::string& commands) {
        // Both sends come before the first Collect. Waiting for one game's answer first could let
        // the other miss a summary that is on the screen for a short time.
        _host.Send(commands);
        _guest->Send(commands);
        const std::string shown = _host.Collect();
        EXPECT_EQ(_guest->Collect(), shown) << commands;
        return shown;
    }

    // Flying needs the stepped clock. The real one must be back afterwards, or the host would fall
    // out of step with the guest.
    void HostWinsTheRound() {
        _host.Do("wait-for ExitMatch\n clock stepped");
        FinishHole(_host, Hole);
        _host.Do("clock real");
    }

    // Has to stand above the host, whose arguments use it. The guest gets the same port later.
    const std::string _port = std::to_string(FreeUdpPort());
    DrivenGame _host{
        {"--real-clock", "--port", _port, "--host", "127.0.0.1", "--players", "2", "--race", "--hole", Hole}};
    std::optional<DrivenGame> _guest;
};

TEST_F(RaceJourney, BothPlayersSeeTheSameSummariesAndWinner) {
    OnBoth("wait-for text=Race to the cup!");

    for (int round = 1; round <= 3; ++round) {
        HostWinsTheRound();
        // In round 2 this begins with "2", "0", "Didn't finish" and "0:0". The winner's time is
        // read last because its remaining digits are not known beforehand, so StartsWith can leave
        // them open.
        const std::string podiums = OnBoth("wait-for Gain\n wait-gone Gain\n wait-for Podiums/Rank[1]\n"
                                           "text Podiums/Total[0]\n text Podiums/Total[1]\n"
                                           "text Podiums/Result[1]\n text Podiums/Result[0]");
        EXPECT_THAT(podiums, testing::StartsWith(std::to_string(round) + "\n0\nDidn't finish\n0:0"));
        // The third point decides the match, so the last round leads to the winner and not to the
        // standings.
        if (round < 3) {
            EXPECT_EQ(OnBoth("wait-gone MatchSummary\n text Standings/Score[0]"), std::to_string(round));
        }
    }

    OnBoth("wait-for Winner\n wait-for Returning\n wait-gone MatchSummary");
    // The host starts the next match by itself.
    _guest->Do("tap ExitMatch\n wait-gone RaceManager");
}

TEST(SummaryJourney, ARestartReplacesThePodiums) {
    DrivenGame game({"--scene", "MatchSummaryTestScene"});
    // Eight names are up before Six is tapped. The restarted summary must have Name[5] as its
    // last, and the wait gives a leftover Winner time to appear.
    game.Do("wait-for Winner\n wait-for MatchComplete\n wait-for Name[7]\n tap Six\n wait-for NextHole\n wait 5");
    EXPECT_FALSE(game.Shows("Winner"));
    EXPECT_TRUE(game.Shows("Name[5]"));
    EXPECT_FALSE(game.Shows("Name[6]"));
    EXPECT_EQ(game.Do("text Rank[0]"), "1");
    EXPECT_THAT(game.Do("text PointsToWin"), EndsWith("18"));
}

} // namespace
} // namespace pw
