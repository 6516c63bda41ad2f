/*
 * Plays friendly matches from the lobby to the final scores. The FriendlyMatch tests stay in one
 * process, where extra birds are finished by hand and time is stepped. The LanMatch tests run one
 * test body in several processes: JoinIfGuest launches a guest and sends it down its own branch,
 * while the host starts the guests, gives each a role and checks what becomes of them.
 */
#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/Framework/Session/SessionManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"
#include "Scripts/Gameplay/Simulation/States/SkimmoClientStates.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Tests/Gameplay/Match/LobbyTest.h"
#include "Tests/Support/UdpProxy.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using namespace std::chrono_literals;
using enum ServerStateType;
using testing::ElementsAre;

using FriendlyMatch = LobbyTest;

TEST_F(FriendlyMatch, FewestFlapsScoreTheMostAndTiesShareARank) {
    constexpr int Out = -1;
    struct Round {
        std::vector<int> Flaps;
        std::vector<int> Scores;
        std::size_t Winners;
    };
    // With four birds, a score is 3 less the number of birds that did better: 5, 5, 7 and Out give
    // 3, 3, 1 and 0. A bird that is out gets 0 however few finished, as in the round where only
    // the 8 counts. When all are out they tie on 3 points, but nobody is a winner.
    const Round rounds[] = {
        {{4, 3, 2, 1}, {0, 1, 2, 3}, 1}, {{5, 5, 7, Out}, {3, 3, 1, 0}, 2},     {{4, 6, 6, 9}, {3, 2, 2, 0}, 1},
        {{2, 2, 2, 2}, {3, 3, 3, 3}, 4}, {{Out, Out, 8, Out}, {0, 0, 3, 0}, 1}, {{Out, Out, Out, Out}, {3, 3, 3, 3}, 0},
    };

    ASSERT_NO_FATAL_FAILURE(HostLobby());
    const std::vector<SkimmoNetworkBird*> birds{MyBird(), &AddBird(), &AddBird(), &AddBird()};
    // Ten rounds at 3 points each put the winning total at 30. The best total here is 14, so no
    // bird ends the match before the table is done. The short round lets time run out quickly when
    // a bird stays out.
    Details().MinRounds = 10;
    Details().RoundDuration = 2;
    StartMatch();

    std::vector<int> totals(birds.size());
    for (const Round& round : rounds) {
        SCOPED_TRACE(testing::PrintToString(round.Flaps));
        ASSERT_TRUE(Reaches(Play));
        for (std::size_t bird = 0; bird < birds.size(); ++bird) {
            if (round.Flaps[bird] != Out)
                FinishIn(*birds[bird], round.Flaps[bird]);
        }
        EXPECT_EQ(IsIn(Play), std::ranges::count(round.Flaps, Out) > 0) << "Only time ends a round with a bird out.";
        ASSERT_TRUE(Reaches(RoundEnd));
        // The round has already ended, so ending it again must not score it twice. The running
        // totals below would show it.
        Rules()->EndRound();

        EXPECT_EQ(LatestRound().RoundWinners.size(), round.Winners);
        for (std::size_t bird = 0; bird < birds.size(); ++bird) {
            const BirdRoundResult& result = *LatestRound().TryGetBirdResult(birds[bird]->NetworkObjectId());
            // A bird that is out never flapped, so its count is 0 rather than Out.
            EXPECT_EQ(result.FlapCount, std::max(round.Flaps[bird], 0));
            EXPECT_EQ(result.RoundScore, round.Scores[bird]);
            EXPECT_EQ(result.TotalScore, totals[bird] += round.Scores[bird]);
        }
    }
    EXPECT_EQ(Rules()->PointsToWinMatch.Value(), 30);
}

TEST_F(FriendlyMatch, OnlyBirdsThatStartedTheMatchAndStillExistHoldUpARound) {
    ASSERT_NO_FATAL_FAILURE(HostLobby());
    SkimmoNetworkBird& rival = AddBird();
    SkimmoNetworkBird& leaver = AddBird();
    // Taken now because the bird is despawned before its result is looked up.
    const ObjectId leaverId = leaver.NetworkObjectId();
    StartMatch();
    ASSERT_TRUE(Reaches(Play));

    SkimmoNetworkBird& latecomer = AddBird();
    EXPECT_TRUE(latecomer.IsStateFlagSet(GameState::ACTIVE));
    leaver.GetNetworkObject().Despawn();
    FinishIn(*MyBird(), 3);
    EXPECT_TRUE(IsIn(Play));
    // Raised before the rival finishes, because its finish ends the round at once, with the
    // latecomer still playing. Both birds have 3 flaps, so without the swish they would share the
    // win.
    GoalCupNode::GhostCupTriggeredEvent.Raise(rival);
    FinishIn(rival, 3, true);

    EXPECT_TRUE(IsIn(RoundEnd));
    EXPECT_THAT(LatestRound().RoundWinners, ElementsAre(rival.NetworkObjectId())) << "The last bird's swish counts.";
    EXPECT_TRUE(LatestRound().TryGetBirdResult(rival.NetworkObjectId())->DidFindGhostHole);
    EXPECT_TRUE(LatestRound().TryGetBirdResult(leaverId));
    EXPECT_FALSE(LatestRound().TryGetBirdResult(latecomer.NetworkObjectId()));
}

TEST_F(FriendlyMatch, AMatchDrawsEachHoleOfAnUnlockedCourseOnceAndEndsBackInTheLobby) {
    ASSERT_NO_FATAL_FAILURE(HostLobby());
    for (int match = 0; match < 2; ++match) {
        // These birds have no player behind them and are gone once the match returns to the lobby
        // with one bird, so each match adds its own. The second match shows that nothing is left
        // over from the first, such as holes already drawn.
        const Ref<SkimmoNetworkBird> abandoned[] = {&AddBird(), &AddBird()};
        StartMatch();
        std::set<std::string> levels;
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(Reaches(Play));
            levels.insert(Game()->CurrentLevelName);
            FinishIn(*MyBird(), 1);
            FinishIn(*abandoned[0], 2);
            FinishIn(*abandoned[1], 3);
        }
        // Three different names from three rounds mean that no hole was repeated. The set sorts
        // them, so the order of the draw does not matter.
        EXPECT_THAT(levels, ElementsAre("Courses/Near/First/1", "Courses/Near/First/2", "Courses/Near/First/3"));

        ASSERT_TRUE(StepUntil([] { return IsInLobbyWith(1); }, 20));
        Step(5);
        EXPECT_FALSE(Rules());
        EXPECT_EQ(Details().CourseID, "random");
        EXPECT_EQ(MyBird()->GameStateBitmask(), GameState::ACTIVE | GameState::ON_TEE);
    }
}

// Notes which kind of text was shown, in order, and leaves out the winner's name.
class RecordingHeader : public TarvoUIPanel, public IMultiplayerHeader {
public:
    std::vector<std::string> Texts;

    void SetFullScaleSeconds(float) override {}
    void ShowTimeLimitText() override { Texts.push_back("time"); }
    void ShowWinnerText(const std::string&) override { Texts.push_back("winner"); }
};

TEST_F(FriendlyMatch, TheHeaderWarnsOfTheLastTenSecondsUnlessARaceHasAWinner) {
    ASSERT_NO_FATAL_FAILURE(HostLobby());
    const ObjectId rival = AddBird().NetworkObjectId();
    AddBird();
    StartMatch();
    auto& header = WorldObject::Create("Header").AddComponent<RecordingHeader>();
    Scenes::Find<SkimmoClientPlay_State>()->setProperty("multiplayerHeaderPanel",
                                                        QVariant::fromValue<TarvoUIPanel*>(&header));
    // Alters the results of the round in play: it edits a copy and hands it back through
    // SetMatchResults, so the header sees the change as it would a real one.
    const auto announceWinners = [](SkimmoGameType gameType, std::vector<ObjectId> winners) {
        SkimmoMatchResult results = Rules()->CurrentMatchResults();
        results.GameType = gameType;
        results.GetLatestRoundResult()->RoundWinners = std::move(winners);
        Rules()->SetMatchResults(results);
    };

    ASSERT_TRUE(Reaches(Play));
    announceWinners(SkimmoGameType::LowestFlaps, {rival});
    ASSERT_TRUE(StepUntil([&] { return header.IsShowing; }, 45));
    EXPECT_NEAR(Rules()->RoundTimeRemaining(), 10, 0.1);
    ASSERT_TRUE(Reaches(RoundEnd));
    EXPECT_FALSE(header.IsShowing);

    ASSERT_TRUE(Reaches(Countdown));
    EXPECT_EQ(Rules()->RoundEndTime.Value(), 0) << "A guest would begin the round on the last one's clock.";
    ASSERT_TRUE(Reaches(Play));
    // Two of the three birds have now won the race, which leaves one still out: neither the
    // winner's text nor the time warning may appear. With the rival as the only winner two are
    // still out, and the text is due. No step follows that change, so it must appear as the
    // results are set.
    announceWinners(SkimmoGameType::Race, {rival, MyBird()->NetworkObjectId()});
    StepSeconds(40);
    EXPECT_FALSE(header.IsShowing) << "Only one bird is still out.";
    announceWinners(SkimmoGameType::Race, {rival});
    EXPECT_THAT(header.Texts, ElementsAre("time", "winner"));
}

class LanMatch : public ProcessesTest {
protected:
    /// False in the host's process.
    bool JoinIfGuest() {
        if (!IsGuest())
            return false;
        Options.Join = "127.0.0.1";
        Options.Port = Invitation().at("port").get<std::uint16_t>();
        Launch();
        return true;
    }

    // The role is any JSON the test's guest branch can read: a number of flaps in one test, a name
    // in the other.
    QProcess& StartGuest(std::uint16_t port, const Json& role) {
        return ProcessesTest::StartGuest({{"port", port}, {"role", role}});
    }
};

TEST_F(LanMatch, HostAndGuestsOnABadLineAgreeOnEveryFlapCountAndScore) {
    // The opening flaps differ, 1 for the host and 2 and 4 for the guests, to help set the flap
    // counts apart. A failed ASSERT only leaves this lambda, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto playHole = [this](int openingFlaps) {
        ASSERT_TRUE(PlayUntil([] { return IsIn(Play); }));
        for (int flap = 0; flap < openingFlaps; ++flap) {
            Flap(ControlDirection::RIGHT);
            PlayFor(0.3);
        }
        // The comma steers on each check of the condition, then tests the state.
        ASSERT_TRUE(PlayUntil([this] { return SteerForTheCup(), IsIn(RoundEnd); }));
    };
    // Compares each bird's own flag and flap count with the match results. On a guest the two may
    // not arrive together, so it has to wait for them to agree.
    const auto birdsShowTheirResults = [] {
        return std::ranges::all_of(Game()->Birds(), [](const SkimmoNetworkBird* bird) {
            return bird->IsStateFlagSet(GameState::FINISHED) &&
                   bird->FlapCount() == LatestRound().TryGetBirdResult(bird->NetworkObjectId())->FlapCount;
        });
    };
    const auto report = [] { return SkimmoSerialization::SerializeAllJSON(Rules()->CurrentMatchResults()); };

    if (JoinIfGuest()) {
        ASSERT_NO_FATAL_FAILURE(playHole(Role().get<int>()));
        // Also stops when the round end has passed, so that birds which never agree fail on the
        // next line with a clear message instead of at a timeout.
        ASSERT_TRUE(PlayUntil([&] { return !IsIn(RoundEnd) || birdsShowTheirResults(); }));
        EXPECT_TRUE(IsIn(RoundEnd)) << "This guest's birds never came to the server's flap counts.";
        Report(report());
        ASSERT_TRUE(PlayUntil([this] { return IsHome(); }));
        EXPECT_EQ(NetworkManager::Singleton()->DisconnectReason(), "ServerShutdown");
        return;
    }

    Options.Port = FreeUdpPort();
    Options.Players = 3;
    ASSERT_NO_FATAL_FAILURE(HostLobby());
    Details().CountdownDuration = 1;
    Details().RoundDuration = 0;
    // Guests are given the proxy's port, not the host's, so their traffic goes through the delay
    // and loss while the host's own bird plays without them.
    const UdpProxy line(*Options.Port, {.Delay = 100ms, .Jitter = 20ms, .Loss = 0.05});
    StartGuest(line.Port(), 2);
    StartGuest(line.Port(), 4);

    ASSERT_NO_FATAL_FAILURE(playHole(1));
    ASSERT_EQ(LatestRound().BirdResults.size(), 3u);
    EXPECT_TRUE(birdsShowTheirResults());
    EXPECT_FALSE(LatestRound().RoundWinners.empty());
    const std::string expected = report();
    // The reports are collected before the host exits, since its exit is what sends the guests
    // home.
    for (QProcess& guest : Guests)
        EXPECT_EQ(AwaitReportOf(guest), expected);

    Game()->ExitGame();
    for (QProcess& guest : Guests)
        ExpectCleanExit(guest);
}

TEST_F(LanMatch, LeavingCostsAPlaceInTheLobbyOrAsASpectatorButNotAsAParticipant) {
    if (JoinIfGuest()) {
        ASSERT_TRUE(PlayUntil([] { return MyBird() && Game()->LevelIsLoaded(); }));
        if (Role() == "visitor") {
            FriendlyMatchManager::Singleton()->StartFriendlyMatchRpc();
        } else {
            // Waits for the round's results as well as the state, because LatestRound is read
            // next.
            ASSERT_TRUE(PlayUntil([] { return IsIn(Play) && !Rules()->CurrentMatchResults().RoundResults.empty(); }));
            EXPECT_EQ(Game()->GetLocalNetworkPlayer()->IsSpectating.Value(), Role() == "spectator");
            EXPECT_EQ(LatestRound().BirdResults.size(), 2u);
            EXPECT_EQ(Details().RoundDuration, 500);
        }
        Game()->ExitGame();
        PlayFor(1);
        return;
    }

    // Waits until only the host is connected, then counts birds and stored payloads. Both are
    // given up by a visitor who leaves the lobby, leaving 1, and kept for a participant who leaves
    // during the match, leaving 2.
    const auto expectPlacesOnceGone = [this](QProcess& guest, int places) {
        ExpectCleanExit(guest);
        ASSERT_TRUE(PlayUntil([] { return Game()->ConnectedPlayers.size() == 1; }));
        EXPECT_EQ(std::ssize(Game()->Birds()), places);
        EXPECT_EQ(SessionManager::Singleton()->GetPayloadCount(), places);
    };

    Options.Port = FreeUdpPort();
    ASSERT_NO_FATAL_FAILURE(HostLobby());
    expectPlacesOnceGone(StartGuest(*Options.Port, "visitor"), 1);
    EXPECT_FALSE(Rules()) << "Only the host starts a match.";
    EXPECT_EQ(TakeLog("may not make this call"), 1);

    QProcess& participant = StartGuest(*Options.Port, "participant");
    ASSERT_TRUE(PlayUntil([] { return IsInLobbyWith(2); }));
    Details().CountdownDuration = Details().LobbyDuration = 0;
    // Long enough for the first round to be still running when the spectator arrives, after the
    // participant has left. The guests check this value too, which shows that the host's settings
    // reach them.
    Details().RoundDuration = 500;
    StartMatch();
    expectPlacesOnceGone(participant, 2);
    // Arrives with the match under way, so it never had a place: the 2 are still the host's and
    // the departed participant's.
    expectPlacesOnceGone(StartGuest(*Options.Port, "spectator"), 2);
}

} // namespace
} // namespace pw
