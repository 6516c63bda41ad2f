/*
 * Plays matches between separate processes through a relay, with the host's process also running
 * the server. Host and guests share a test body and part at IsGuest: the host invites, leads the
 * lobby and compares, while a guest joins by the code in its invitation and sends back strings
 * with Report. The host takes these with AwaitReportOf, so both branches must keep to the same
 * order of reports. SignIn has to come before hosting or joining, because it settles the server
 * and installs the services that put a simulated line before the relay.
 */
#include "Scripts/Framework/Backend/BackendOnlineServices.h"
#include "Scripts/Gameplay/Simulation/Loop/NetworkUtils.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Rules/ReasonCode.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Tests/Gameplay/Match/LobbyTest.h"
#include "Tests/Multiplayer/CorrectionTally.h"
#include "Tests/ServerSupport/TestServer.h"
#include "Tests/Support/UdpProxy.h"

#include <gmock/gmock.h>

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace pw {
namespace {

using namespace std::chrono_literals;
using enum ServerStateType;

/// What this process holds, in kB: resident, then its heap in use.
std::string Footprint() {
    // The file counts in pages, so the page size turns them into bytes and 1024 into kB: 1000
    // pages of 4096 bytes are 4000 kB. The first field, the total size, is read just to get to the
    // second.
    long pages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return fmt::format("{0} {1}", residentPages * sysconf(_SC_PAGESIZE) / 1024, mallinfo2().uordblks / 1024);
}

/// The real services, with a bad line between this player and the relay.
class DistantServices final : public BackendOnlineServices {
public:
    DistantServices(BackendClient& backend, LineConditions line) : BackendOnlineServices(backend), _conditions(line) {}

    std::shared_ptr<Transport> CreateRelayTransport(const HostRelayData& allocation) override {
        return Detour(allocation);
    }
    std::shared_ptr<Transport> CreateRelayTransport(const JoinRelayData& allocation) override {
        return Detour(allocation);
    }

    /// Nothing gets through from now on.
    void CutLine() { _line.reset(); }

private:
    // Puts a proxy before the relay's port and lets the base class connect to the proxy instead.
    // The allocation is a copy, so the caller's keeps the real port. If there is a proxy from an
    // earlier connection, emplace destroys it first, so a player who joins again gets a working
    // line even after CutLine.
    std::shared_ptr<Transport> Detour(auto allocation) {
        allocation.Port = _line.emplace(allocation.Port, _conditions).Port();
        return BackendOnlineServices::CreateRelayTransport(allocation);
    }

    LineConditions _conditions;
    // Empty before the first relay transport is made and after CutLine. The proxy lives here, so
    // these services must outlive the transports that run through it.
    std::optional<UdpProxy> _line;
};

/// The host's process also runs the server.
class RelayMatch : public ProcessesTest {
protected:
    static Ref<SkimmoClientSessionManager> Session() { return SkimmoClientSessionManager::Singleton(); }
    static std::string Reason() { return NetworkManager::Singleton()->DisconnectReason(); }
    static bool IsFlying() { return MyBird() && Game()->LevelIsLoaded(); }

    void SignIn(LineConditions line = {}) {
        // As a server for friends does, it leaves the game to work out where the relay is.
        if (!IsGuest())
            _server.emplace(server::TestServerOptions{.Arguments = {"--relay-address=0.0.0.0"}});
        Options.Server = IsGuest() ? Invitation().at("server").get<std::string>() : _server->Url();
        Launch();
        ASSERT_TRUE(WaitFor([this] { return IsHome(); }));
        ASSERT_TRUE(Await(Session()->AuthenticatePlayer())->IsAuthenticated);
        // Comes after authentication but before any hosting or joining, so that the relay
        // transport is made by DistantServices. The second pointer keeps the derived type at hand
        // for CutLine.
        Session()->OnlineServices = _services = std::make_shared<DistantServices>(*Session()->BC, line);
    }

    /// With every wait of a match as short as the details can make it.
    void Host(LineConditions line = {}) {
        ASSERT_NO_FATAL_FAILURE(SignIn(line));
        SkimmoMatchDetails details = SkimmoMatchDetails::CreateFriendlyMatchDetails();
        details.MinRounds = 1;
        details.CountdownDuration = 2;
        details.LobbyDuration = details.GameOverDuration = 0;
        Await(Session()->HostRelayServer(SkimmoSerialization::SerializeJObject(details)));
        ASSERT_TRUE(PlayUntil([] { return IsInLobbyWith(1); }));
    }

    // Done as soon as the player is no longer at home. A caller that needs a bird, a level or a
    // certain state has to wait for it as well.
    void Join() {
        Await(Session()->JoinRelayServer(Invitation().at("code")));
        ASSERT_TRUE(PlayUntil([this] { return !IsHome(); }));
    }

    // The role can be any JSON and is what the guest's branch reads from Role(): PlayAsGuest takes
    // a number from it, while other tests compare it with a word.
    QProcess& Invite(const Json& role) {
        return StartGuest({{"server", _server->Url()}, {"code", Session()->GetRelayJoinCode()}, {"role", role}});
    }

    /// Returns the reason.
    std::string AwaitHome() {
        // Being home is not enough: the network manager must have stopped listening too, so that a
        // following Join or HostLocally doesn't run into the old session.
        EXPECT_TRUE(PlayUntil([this] { return IsHome() && !NetworkManager::Singleton()->IsListening(); }));
        return Reason();
    }

    /// Returns the results as this peer has them.
    std::string PlayMatch(int openingFlaps) {
        // Opens with flaps to the right and left in turn, then steers for the cup until the round
        // ends. A player who is sent home or runs out of time returns a word that can't pass for
        // serialized results.
        EXPECT_TRUE(PlayUntil([] { return IsIn(Play); }));
        for (int flap = 0; flap < openingFlaps; ++flap) {
            Flap(flap % 2 ? ControlDirection::LEFT : ControlDirection::RIGHT);
            PlayFor(0.4);
        }
        // The comma makes each check steer first and then look at the state. Once the player is
        // home, the left side of the || is true and steering is skipped.
        if (!PlayUntil([this] { return IsHome() || (SteerForTheCup(), IsIn(RoundEnd)); }) || IsHome())
            return "unfinished";
        EXPECT_TRUE(Rules()->IsGameOver());
        return SkimmoSerialization::SerializeAllJSON(Rules()->CurrentMatchResults());
    }

    // The host plays on a mild line of its own; `line` is for the guests. In each match every
    // guest owes three reports, which PlayAsGuest sends in this order: its results, its tally of
    // corrections and its footprint. The results have to be the same string as the host's, so a
    // difference in any serialized field fails the test.
    void PlayWithEight(LineConditions line, const std::vector<SkimmoGameType>& matches) {
        if (IsGuest())
            return PlayAsGuest(line, matches);

        ASSERT_NO_FATAL_FAILURE(Host({.Delay = 5ms, .Jitter = 2ms, .Loss = 0.01}));
        for (int guest = 1; guest < 8; ++guest)
            Invite(guest);
        for (std::size_t match = 0; match < matches.size(); ++match) {
            const SkimmoGameType gameType = matches[match];
            // The seven guests and the host must all be in the lobby before a match starts, both
            // at first and after the previous match.
            ASSERT_TRUE(PlayUntil([] { return IsInLobbyWith(8); }));
            Lobby()->SetGameType(gameType);
            StartMatch();
            const std::string results = PlayMatch(1);
            // Stops here if the host itself didn't finish. Otherwise its "unfinished" could equal
            // that of a guest, and the comparison below would pass.
            ASSERT_TRUE(IsIn(RoundEnd));
            EXPECT_EQ(Rules()->CurrentMatchResults().GameType, gameType);
            EXPECT_EQ(LatestRound().BirdResults.size(), 8u);
            EXPECT_FALSE(LatestRound().RoundWinners.empty());
            for (QProcess& guest : Guests)
                EXPECT_EQ(AwaitReportOf(guest), results);
            for (QProcess& guest : Guests)
                fmt::print("{0}\n", AwaitReportOf(guest));
            // Each process's after the match: the host's, then the guests', for pellowick-bench's `match_memory`.
            ForgetHarmlessLog();
            std::string footprints = Footprint();
            for (QProcess& guest : Guests)
                footprints += " " + AwaitReportOf(guest);
            fmt::print("kB after match {0}: {1}\n", match + 1, footprints);
            // Output to a pipe or file is usually held back in a buffer. The flush lets a watcher
            // see the figures match by match.
            std::fflush(stdout);
        }

        // The host's leaving closes the lobby, which the guests wait for as "ServerShutdown" at
        // the end of PlayAsGuest.
        Game()->ExitGame();
        for (QProcess& guest : Guests)
            ExpectCleanExit(guest);
    }

    void PlayAsGuest(LineConditions line, const std::vector<SkimmoGameType>& matches) {
        ASSERT_NO_FATAL_FAILURE(SignIn(line));
        ASSERT_NO_FATAL_FAILURE(Join());
        ASSERT_TRUE(PlayUntil(IsFlying));
        for (const SkimmoGameType gameType : matches) {
            // Countdown is the usual place to begin, but a guest on a slow line may first notice
            // the match when it is already in Play.
            ASSERT_TRUE(PlayUntil([] { return IsIn(Countdown) || IsIn(Play); }));
            // Made anew for each match, so its counts start from zero. It needs the bird that the
            // wait for IsFlying has made sure of.
            const CorrectionTally corrections(*MyBird());
            // The operators % and * group from the left, so role 1 opens with 1 + 1 * 2 = 3 flaps,
            // role 2 with 5, role 3 with 1, and role 4 with 3 again.
            Report(PlayMatch(1 + Role().get<int>() % 3 * 2));
            // Taken before the wait for the lobby, so that what happens after the round isn't
            // counted, but sent only after it.
            const std::string tally = corrections.ToString();
            EXPECT_EQ(Details().GameType, gameType);
            ASSERT_TRUE(PlayUntil([] { return IsInLobbyWith(8); }));
            Report(tally);
            ForgetHarmlessLog();
            Report(Footprint());
        }
        EXPECT_EQ(AwaitHome(), "ServerShutdown");
    }

    std::optional<server::TestServer> _server;
    std::shared_ptr<DistantServices> _services;
};

TEST_F(RelayMatch, EightPlayersOnPoorLinesAgreeOnARaceAndOnLowestFlaps) {
    PlayWithEight({.Delay = 100ms, .Jitter = 30ms, .Loss = 0.05}, {SkimmoGameType::Race, SkimmoGameType::LowestFlaps});
}

/// Three by default; `PELLOWICK_MATCHES` asks for more, for watching what each process holds from match to match.
TEST_F(RelayMatch, EightPlayersPlayMatchAfterMatch) {
    // A variable that is unset or not a number reads as 0, which max raises to 3, as it does with
    // 1 and 2.
    std::vector<SkimmoGameType> matches(std::max(3, qEnvironmentVariableIntValue("PELLOWICK_MATCHES")));
    for (std::size_t match = 0; match < matches.size(); ++match)
        matches[match] = match % 2 == 0 ? SkimmoGameType::Race : SkimmoGameType::LowestFlaps;
    PlayWithEight({.Delay = 20ms, .Jitter = 5ms, .Loss = 0.01}, matches);
}

TEST_F(RelayMatch, AMatchOnTerribleLinesStillEndsProperly) {
#ifdef __SANITIZE_ADDRESS__
    // Nine processes that keep to the real clock, each several times slower, no longer see the lines under test.
    GTEST_SKIP() << "too slow under the sanitizers for a quarter-second line";
#endif
    PlayWithEight({.Delay = 250ms, .Jitter = 30ms, .Loss = 0.1}, {SkimmoGameType::Race});
}

TEST_F(RelayMatch, EightPlayersWhoLoseAQuarterOfTheirDatagramsStillAgreeOnTheBoard) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "too slow under the sanitizers for a quarter-second line";
#endif
    PlayWithEight({.Delay = 250ms, .Jitter = 30ms, .Loss = 0.25}, {SkimmoGameType::Race});
}

TEST_F(RelayMatch, EachWayOfBeingSentHomeHasItsOwnReason) {
    if (IsGuest()) {
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_NO_FATAL_FAILURE(Join());
        // This guest tries three times. The host kicks it from the first stay, the second attempt
        // ends with the same reason, and the third goes out under an alias. For the third, the
        // host looks for a line in its own log instead of reading the report.
        if (Role() == "kicked") {
            Report(AwaitHome());
            ASSERT_NO_FATAL_FAILURE(Join());
            Report(AwaitHome());

            // Under another name, the relay still knows who this is.
            Session()->ConnectReadyEvent.Subscribe(this, [] { Session()->SetClientConnectPayload({{"id", "alias"}}); });
            ASSERT_NO_FATAL_FAILURE(Join());
        }
        Report(AwaitHome());
        return;
    }

    ASSERT_NO_FATAL_FAILURE(Host());
    QProcess& kicked = Invite("kicked");
    ASSERT_TRUE(PlayUntil([] { return IsInLobbyWith(2); }));
    // With two in the lobby, the last bird is the guest's.
    Game()->KickBirdAndControllingPlayer(*Game()->Birds().back());
    EXPECT_EQ(AwaitReportOf(kicked), "KickedFromMatch");
    EXPECT_EQ(AwaitReportOf(kicked), "KickedFromMatch");
    ExpectCleanExit(kicked);
    EXPECT_EQ(TakeLog("is not the one it signed in with"), 1);
    // The kicked process has exited and has no more to say, so it must leave the list before the
    // loop at the end asks every guest for a report.
    Guests.clear();

    for (int guest = 1; guest < 8; ++guest)
        Invite("stays");
    ASSERT_TRUE(PlayUntil([] { return IsInLobbyWith(8); }));
    // The host and seven guests fill all eight places, so one more is turned away. Its one report
    // is read here, and it then leaves the list for the same reason as the kicked guest.
    EXPECT_EQ(AwaitReportOf(Invite("ninth")), "LobbyFull");
    Guests.pop_back();

    Game()->ExitGame();
    for (QProcess& guest : Guests)
        EXPECT_EQ(AwaitReportOf(guest), "ServerShutdown");
}

TEST_F(RelayMatch, WhenTheRelayDiesEveryoneGoesHomeAndCanStillPlayAlone) {
    if (IsGuest()) {
        ASSERT_NO_FATAL_FAILURE(SignIn());
        ASSERT_NO_FATAL_FAILURE(Join());
        // The prefix tells a report without a reason from no report at all. The host expects the
        // prefix alone, as a dead relay can't pass on why it ended.
        Report("lost:" + AwaitHome());
        return;
    }

    ASSERT_NO_FATAL_FAILURE(Host());
    QProcess& guest = Invite("");
    ASSERT_TRUE(PlayUntil([] { return IsInLobbyWith(2); }));
    _server->Kill();
    AwaitHome();
    EXPECT_EQ(TakeLog("The network transport failed."), 1);
    EXPECT_EQ(AwaitReportOf(guest), "lost:");

    // The server has been killed by now, so this lobby has to come up without it.
    Session()->HostLocally(SkimmoSerialization::SerializeJObject(SkimmoMatchDetails::CreateFriendlyMatchDetails()));
    EXPECT_TRUE(StepUntil([] { return IsInLobbyWith(1); }));
}

TEST_F(RelayMatch, AGuestWhoDropsOutOfARoundComesBackToTheSameBirdAndCanWinIt) {
    if (IsGuest()) {
        ASSERT_NO_FATAL_FAILURE(SignIn({.Delay = 40ms}));
        ASSERT_NO_FATAL_FAILURE(Join());
        ASSERT_TRUE(PlayUntil([] { return IsIn(Play); }));
        const ObjectId bird = MyBird()->NetworkObjectId();
        // Cut before leaving, so that no goodbye gets through and the others just stop hearing
        // from this guest. The Join below makes a new transport and with it a new proxy.
        _services->CutLine();
        Game()->ExitGame();
        AwaitHome();

        ASSERT_NO_FATAL_FAILURE(Join());
        ASSERT_TRUE(PlayUntil([] { return IsFlying() && IsIn(Play); }));
        EXPECT_EQ(MyBird()->NetworkObjectId(), bird);
        EXPECT_FALSE(Game()->GetLocalNetworkPlayer()->IsSpectating.Value());
        EXPECT_GT(Rules()->ElapsedHoleTime(), 0);
        Report(PlayMatch(0));
        return;
    }

    ASSERT_NO_FATAL_FAILURE(Host());
    QProcess& guest = Invite("");
    ASSERT_TRUE(PlayUntil([] { return IsInLobbyWith(2); }));
    // Noted before the match starts, so the check of the winner shows that the guest came back to
    // this very bird and won with it.
    const ObjectId bird = Game()->Birds().back()->NetworkObjectId();
    Details().RoundDuration = 0;
    StartMatch();
    const std::string results = AwaitReportOf(guest);
    ASSERT_TRUE(IsIn(RoundEnd));
    EXPECT_EQ(results, SkimmoSerialization::SerializeAllJSON(Rules()->CurrentMatchResults()));
    EXPECT_THAT(LatestRound().RoundWinners, testing::ElementsAre(bird));
    ExpectCleanExit(guest);
}

TEST_F(RelayMatch, LateInputsRaiseTheAlarmAndEveryThirdLengthensAGuestsLead) {
    // The host merely provides the lobby. The checks run in the guest, and the host learns of
    // their outcome through its exit.
    if (!IsGuest()) {
        ASSERT_NO_FATAL_FAILURE(Host());
        return ExpectCleanExit(Invite(""));
    }

    ASSERT_NO_FATAL_FAILURE(SignIn());
    ASSERT_NO_FATAL_FAILURE(Join());
    ASSERT_TRUE(PlayUntil(IsFlying));
    int issues = 0;
    NetworkUtils::NetworkIssueDetectedEvent.Subscribe(this, [&] { ++issues; });
    const NetworkTimeSystem& time = NetworkManager::Singleton()->TimeSystem();
    // Waits for a whole second of play without an issue, then raises late inputs straight on the
    // bird's event and returns the buffer that results. Every late input must raise one issue,
    // even when the buffer stays as it is. HasFailure keeps the wait from going on forever once
    // something has failed.
    const auto bufferAfter = [&](std::vector<int> ticksLate) {
        // Past the cooldown, which a stall of this process would start anew.
        do
            issues = 0, PlayFor(1);
        while (issues > 0 && !HasFailure());
        for (const int late : ticksLate)
            MyBird()->RemotePlayerInputCorrectedEvent.Raise({}, {}, late);
        EXPECT_EQ(issues, std::ssize(ticksLate));
        return time.LocalBufferSec;
    };

    // Two late inputs change nothing. The 10 of the next call is the third and adds 10 sixtieths
    // of a second, about 0.167; the three 50s after it raise issues but add nothing.
    EXPECT_NEAR(bufferAfter({8, 12}), 0.1, 1e-4);
    EXPECT_NEAR(bufferAfter({10, 50, 50, 50}), 0.1 + 10 / 60.0, 1e-4) << "The last three fall in the cooldown.";
    // One sixtieth would be about 0.017, yet the buffer grows by 0.05, so a small delay still
    // brings a larger step.
    EXPECT_NEAR(bufferAfter({1, 1, 1}), 0.1 + 10 / 60.0 + 0.05, 1e-4);
}

TEST_F(RelayMatch, AWrongCodeAndASearchThatTimesOutLeaveThePlayerAtHome) {
    ASSERT_NO_FATAL_FAILURE(SignIn());
    std::vector<bool> outcomes;
    Session()->ConnectReadyEvent.Subscribe(this, [&](bool isReady) { outcomes.push_back(isReady); });
    EXPECT_THAT([this] { Await(Session()->JoinRelayServer("333333")); },
                testing::Throws<RequestFailedException>(
                    testing::Field(&RequestFailedException::ErrorCode, rules::ReasonCode::NoSuchLobby)));

    const Task<> search = Session()->JoinMatchedPlayAsync(nullptr);
    server::Connection db = _server->Connect();
    // The ticket has to exist before its expiry is changed, or the update would match no row and
    // the search would go on.
    ASSERT_TRUE(WaitFor(
        [&] { return db.SelectOne<int>("SELECT 1 FROM entities WHERE type = 'matchmaking_ticket'").has_value(); }));
    PlayFor(2.5);
    EXPECT_FALSE(search.IsCompleted());
    // Moves the expiry to 1970, so the search times out now instead of after its real limit.
    db.Execute("UPDATE entities SET data = json_set(data, '$.expires_at', 0) WHERE type = 'matchmaking_ticket'");
    Await(search);
    EXPECT_EQ(TakeLog("Failed to make match."), 1) << "It timed out; no request failed.";
    // One entry for the wrong code and one for the search: both failures are announced through the
    // event as well.
    EXPECT_THAT(outcomes, testing::ElementsAre(false, false));
    EXPECT_TRUE(IsHome() && Session()->IsAuthenticated());
}

} // namespace
} // namespace pw
