/*
 * Plays single-player holes through the whole app, from the launch options or a hosted match to
 * the results and back home. Tests either call StartHole, or Launch first and then hand match
 * details to Host. They follow the game by its phases and events, and use HoleOut to finish a
 * round. ExpectAFreshStart is the common check after anything that rebuilds the hole, and
 * LeavesForHome the one after a match that could not start.
 */
#include "Platform/Core/Application.h"
#include "Platform/Core/Keyboard.h"
#include "Platform/Net/UdpTransport.h"
#include "Platform/Services/Device/ScreenSleep.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Framework/Panels/TarvoUIPanel.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Gameplay/Simulation/Match/SinglePlayerManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Infrastructure/Utilities/PauseManager.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Tests/Gameplay/Match/GameTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using enum ServerStateType;
using testing::ElementsAre;

class SinglePlayer : public GameTest {
protected:
    // Hands the details over in serialized form, so a test can alter them at will beforehand.
    static void Host(const SkimmoMatchDetails& details) {
        ClientSessionManager::Singleton()->HostLocally(SkimmoSerialization::SerializeJObject(details));
    }

    // The key must name an existing hole, as the result of the lookup is dereferenced unchecked.
    static SkimmoMatchDetails DetailsOf(const std::string& levelKey) {
        return SkimmoMatchDetails::CreateSinglePlayerMatchDetails(*LevelDatabase::TryGetHole(levelKey, true),
                                                                  SkimmoGameType::LowestFlaps);
    }

    /// Waits for fresh rules, and expects the bird to be ready for a first flap.
    void ExpectAFreshStart() {
        // The reference turns null when the old rules are destroyed. Waiting for that first keeps
        // the Play phase of the previous round from passing as the new one.
        const auto oldRules = Rules();
        ASSERT_TRUE(StepUntil([&] { return !oldRules && IsIn(Play); }));
        // A second without input must change nothing: the bird still has no flaps and lies exactly
        // at its spawn position.
        StepSeconds(1);
        EXPECT_EQ(MyBird()->FlapCount(), 0);
        EXPECT_EQ(MyBird()->GameStateBitmask(), GameState::ACTIVE | GameState::ON_TEE);
        EXPECT_EQ(MyBird()->BirdRigidBody().Position(), LevelManager::Current()->InitialSpawnPosition().WorldPosition);
        EXPECT_EQ(TransitionManager::Instance()->Position(), 0);
    }

    [[nodiscard]] bool LeavesForHome() {
        // The app may still be at home when this is called, so it first has to be seen leaving.
        // Waiting until the network has stopped listening lets the next match be hosted right
        // after.
        return StepUntil([&] { return !IsHome(); }) &&
               StepUntil([&] { return IsHome() && !NetworkManager::Singleton()->IsListening(); });
    }
};

TEST_F(SinglePlayer, AHoleRunsFromTheTeeToGameOver) {
    std::vector<ServerStateType> phases;
    GameTypeManager::ServerGameStateChangedEvent.Subscribe(this, [&](ServerStateType phase) {
        // Only changes are kept, so an event raised twice for one phase does not upset the
        // expected sequence.
        if (phases.empty() || phases.back() != phase)
            phases.push_back(phase);
    });
    bool areControlsShown = false;
    MatchScreen::ShowTouchControlsEvent.Subscribe(this, [&] { areControlsShown = true; });
    MatchScreen::HideTouchControlsEvent.Subscribe(this, [&] { areControlsShown = false; });

    ASSERT_NO_FATAL_FAILURE(StartHole("Courses/Near/First/2"));
    EXPECT_EQ(Game()->CurrentLevelName, "Courses/Near/First/2");
    EXPECT_EQ(LevelDatabase::LastPlayedCourseID, "First");
    EXPECT_TRUE(areControlsShown);

    StepSeconds(100);
    EXPECT_TRUE(IsIn(Play)) << "Single player has no time limit.";
    Flap(ControlDirection::RIGHT);
    // The pause puts half a second between the two flaps, and HoleOut does the rest.
    StepSeconds(0.5);
    Flap(ControlDirection::RIGHT);
    ASSERT_TRUE(HoleOut());
    const double holedAt = Time::Now();
    // Copied, so that the checks below do not depend on the list of results staying as it is.
    const BirdRoundResult result = *LatestRound().TryGetBirdResult(MyBird()->NetworkObjectId());
    EXPECT_GT(result.FlapCount, 0);
    EXPECT_EQ(result.FlapCount, MyBird()->FlapCount());
    EXPECT_EQ(result.TotalScore, 1);
    EXPECT_EQ(result.FinishTime, 0);
    EXPECT_THAT(LatestRound().RoundWinners, ElementsAre(result.NetworkId));
    EXPECT_FALSE(areControlsShown);

    ASSERT_TRUE(Reaches(GameOver));
    // GameOver follows the cup after two waits of 1.5 seconds, 3 in all, with RoundEnd and a
    // second Lobby phase in between.
    EXPECT_NEAR(Time::Now() - holedAt, 1.5 + 1.5, 0.1);
    EXPECT_THAT(phases, ElementsAre(None, Lobby, Countdown, Play, RoundEnd, Lobby, GameOver));
}

TEST_F(SinglePlayer, OnlyAHoleThatWasPlayedToItsEndIsRecorded) {
    ASSERT_NO_FATAL_FAILURE(StartHole("Courses/Near/First/2"));
    // Held by reference, so the checks below see what is recorded later.
    const auto& progress = SkimmoClientSessionManager::Singleton()->AccountDetails().SinglePlayerDetails;
    const std::string courseId = Rules()->CurrentCourse->CourseID;
    Flap(ControlDirection::RIGHT);
    // Restarts after a flap but before the cup, so the attempt must leave no trace in the course's
    // progress.
    Rules()->RestartRound();
    ExpectAFreshStart();
    EXPECT_TRUE(progress.GetCourseDetails(courseId).HoleProgress().empty());

    ASSERT_TRUE(HoleOut());
    ASSERT_TRUE(Reaches(GameOver));
    // Holes are counted from 0 here, so index 1 is the hole with the key "Courses/Near/First/2".
    EXPECT_EQ(progress.GetHoleDetails(courseId, 1).LowestFlapsRecord(), MyBird()->FlapCount());
}

TEST_F(SinglePlayer, RestartingTwiceAtOnceRebuildsTheHoleOnce) {
    ASSERT_NO_FATAL_FAILURE(StartHole("Courses/Near/First/1"));
    Flap(ControlDirection::RIGHT);
    StepSeconds(0.2);
    int loads = 0;
    // Subscribed after the first load, so only rebuilds are counted.
    Game()->LevelLoadedEvent.Subscribe(this, [&] { ++loads; });

    // The key asks for one restart and the call after the step for another, before the first has
    // brought new rules. Both together must load the level once.
    Keyboard::KeyChanged.Raise(Qt::Key_R, true);
    Step();
    Rules()->RestartRoundRpc();
    ExpectAFreshStart();
    EXPECT_EQ(loads, 1);

    ASSERT_TRUE(HoleOut());
    ASSERT_TRUE(Reaches(GameOver));
    // A restart must work from GameOver as well as from the middle of a round.
    Rules()->RestartRound();
    ExpectAFreshStart();
}

TEST_F(SinglePlayer, DyingBeforeTheFirstLandingRestartsTheHole) {
    ASSERT_NO_FATAL_FAILURE(StartHole("Courses/Near/First/1"));
    // The tee at 38 stands on a ledge from 36 to 40, and the ground to its left ends at 10, so a
    // flap to the left drops the bird into the gap. Nothing here asks for a restart: the death
    // alone must bring it about.
    Flap(ControlDirection::LEFT);
    ASSERT_TRUE(StepUntil([] { return MyBird()->IsStateFlagSet(GameState::DEAD); }));
    ExpectAFreshStart();
}

TEST_F(SinglePlayer, NextStaysInTheGameWithinACourseAndLeavesForTheRightMenuAfterIt) {
    using enum MatchScreen::MenuDestination;
    std::vector<MatchScreen::MenuDestination> destinations;
    MatchScreen::ReturningToMenuEvent.Subscribe(this,
                                                [&](MatchScreen::MenuDestination to) { destinations.push_back(to); });

    ASSERT_NO_FATAL_FAILURE(StartHole("Courses/Near/First/2"));
    ASSERT_TRUE(HoleOut());
    ASSERT_TRUE(Reaches(GameOver));
    // Kept to show that moving on within a course reuses the same bird, where a new game would
    // bring another.
    const auto bird = MyBird();
    SinglePlayerManager::Singleton()->GoToNextHoleAsync();
    ExpectAFreshStart();
    EXPECT_EQ(Game()->CurrentLevelName, "Courses/Near/First/3");
    EXPECT_EQ(MyBird().Get(), bird.Get());

    // Each turn leaves the hole that was hosted in the turn before, the first one leaving First/3.
    // After First the world still has the course Second, so the menu is CourseSelection; Second is
    // the last course of Near, and it, Third and Training lead to WorldSelection.
    for (const char* lastHole : {"Courses/Near/Second/1", "Courses/Far/Third/1", "Courses/Training/1", ""}) {
        SinglePlayerManager::Singleton()->GoToNextHoleAsync();
        // Checked without a step in between, so the way home must be complete when the call
        // returns.
        EXPECT_TRUE(IsHome());
        Step();
        EXPECT_EQ(SessionManager::Singleton()->GetPayloadCount(), 0);
        if (*lastHole) {
            Host(DetailsOf(lastHole));
            ASSERT_TRUE(Reaches(Play));
        }
    }
    EXPECT_THAT(destinations, ElementsAre(CourseSelection, WorldSelection, WorldSelection, WorldSelection));
}

TEST_F(SinglePlayer, LosingFocusStopsTheTicksOnlyDuringPlayAndLeavingUnpauses) {
    ASSERT_NO_FATAL_FAILURE(StartHole("Courses/Near/First/1"));
    // An active tutorial forbids the pause. The hook is static and is emptied again below, or it
    // would forbid the later pauses too.
    MatchScreen::IsTutorialActive = [] { return true; };
    EXPECT_FALSE(SinglePlayerManager::TryPause());
    MatchScreen::IsTutorialActive = {};

    // Coming back to the front does not resume the game, so the tick stands still until Unpause.
    Application::SetInBackground(true);
    Application::SetInBackground(false);
    const int tick = Game()->PresentTick();
    StepSeconds(2);
    EXPECT_EQ(Game()->PresentTick(), tick);
    PauseManager::Unpause();
    Step(10);
    // Ten steps should give ten ticks; one more or less is allowed, as frames and ticks need not
    // line up.
    EXPECT_NEAR(Game()->PresentTick(), tick + 10, 1);

    ASSERT_TRUE(HoleOut());
    // The round is over for the bird, so there is nothing left to pause.
    EXPECT_FALSE(SinglePlayerManager::TryPause());

    Rules()->RestartRound();
    ExpectAFreshStart();
    EXPECT_TRUE(SinglePlayerManager::TryPause());
    Game()->ExitGame();
    Step();
    // The time scale is global, so leaving a paused game must restore it, or whatever runs next
    // would stand still.
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(SinglePlayer, TheScreenStaysLitInTheGameWhileItIsInFront) {
    EXPECT_FALSE(ScreenSleepBlocker::IsBlocking());
    ASSERT_NO_FATAL_FAILURE(StartHole("Courses/Near/First/1"));
    EXPECT_TRUE(ScreenSleepBlocker::IsBlocking());

    // Going to the background must release the screen at once, and coming back must hold it again,
    // both without a step.
    Application::SetInBackground(true);
    EXPECT_FALSE(ScreenSleepBlocker::IsBlocking());
    Application::SetInBackground(false);
    EXPECT_TRUE(ScreenSleepBlocker::IsBlocking());

    Game()->ExitGame();
    EXPECT_TRUE(StepUntil([&] { return IsHome() && !ScreenSleepBlocker::IsBlocking(); }));
}

TEST_F(SinglePlayer, TheResultsBoardFollowsARoundExceptInTraining) {
    // Templates cut down to a bare panel and the client's states, written before Launch so that
    // the app finds them. Only the lobby state names the board, through singlePlayerPanel.
    WriteAsset("Templates/Board.qml", "WorldObject { TarvoUIPanel {} }");
    WriteAsset("Templates/Match/ClientMachine.qml", R"(WorldObject {
        FSM_Machine { startingState: setup }
        WorldObject { SkimmoClientSetup_State { id: setup; lobbyState: lobby; countdownState: countdown
                                                playState: play; roundEndState: end } }
        WorldObject { SkimmoClientLobby_State { id: lobby; countdownState: countdown; singlePlayerPanel: "Board" } }
        WorldObject { SkimmoClientCountdown_State { id: countdown; playState: play } }
        WorldObject { SkimmoClientPlay_State { id: play; countdownState: countdown; roundEndState: end } }
        WorldObject { SkimmoClientRoundEnd_State { id: end; lobbyState: lobby } }
    })");
    Launch();

    // Both levels run in one launch, so the second also shows that nothing is left over from the
    // first.
    for (const auto& [level, hasBoard] : {std::pair("Courses/Near/First/1", true), {"Courses/Training/1", false}}) {
        Host(DetailsOf(level));
        ASSERT_TRUE(Reaches(Play));
        const auto* board = Rules()->ClientScreenUI->GetComponentInChildren<TarvoUIPanel>(true);
        ASSERT_TRUE(board) << "It must exist during play, to see the progress before the round.";
        EXPECT_FALSE(board->IsShowing);
        ASSERT_TRUE(HoleOut());
        ASSERT_TRUE(Reaches(GameOver));
        // Both conditions count, since a panel can be marked as showing while its object is
        // inactive.
        EXPECT_EQ(board->IsShowing && board->IsActiveAndEnabled(), hasBoard);
        Game()->ExitGame();
        Step();
    }
}

TEST_F(SinglePlayer, TheSandboxReplaysItsLevelAndHasNoNextHole) {
    Options.Sandbox = "Courses/Near/First/2";
    Launch();
    ASSERT_TRUE(Reaches(Play));
    // Counted from 0 across the courses, First/2 is hole 1.
    EXPECT_EQ(Rules()->CurrentHole, LevelDatabase::TryGetHole(1));
    const Ref<SceneObject> level = Game()->CurrentLevelObject();

    ASSERT_TRUE(HoleOut());
    // Called before the round is over, and without effect: the game still reaches GameOver instead
    // of leaving.
    SinglePlayerManager::Singleton()->GoToNextHoleAsync();
    ASSERT_TRUE(Reaches(GameOver));
    Rules()->RestartRound();
    ExpectAFreshStart();
    // In the sandbox a restart brings fresh rules but keeps the level object itself.
    EXPECT_EQ(Game()->CurrentLevelObject(), level.Get());
    EXPECT_TRUE(HoleOut());
}

TEST_F(SinglePlayer, DetailsThatNameNoPlayableHoleLeadHomeWithAnError) {
    Launch();
    // Each case pairs a part of the expected log message with a change that spoils otherwise valid
    // details. The course First has three holes, with the indices 0 to 2, so 3 is the first one
    // past its end.
    const std::pair<const char*, void (*)(SkimmoMatchDetails&)> cases[] = {
        {"no course '../First'", [](SkimmoMatchDetails& details) { details.CourseID = "../First"; }},
        {"but no CourseID was set!", [](SkimmoMatchDetails& details) { details.CourseID = ""; }},
        {"has no hole 3", [](SkimmoMatchDetails& details) { details.HoleIndex = 3; }},
        {"but no HoleIndex was set!", [](SkimmoMatchDetails& details) { details.HoleIndex = -1; }},
        {"no rules for the game type 7", [](SkimmoMatchDetails& details) { details.GameType = SkimmoGameType{7}; }},
    };
    // All cases share one launch, so each failure must also leave the app able to host again.
    for (const auto& [error, spoil] : cases) {
        SkimmoMatchDetails details = DetailsOf("Courses/Near/First/1");
        spoil(details);
        Host(details);
        ASSERT_TRUE(LeavesForHome()) << error;
        // Exactly one message is expected, so an error that is reported twice fails too.
        EXPECT_EQ(TakeLog(error), 1) << error;
    }
}

TEST_F(SinglePlayer, ABusyPortLeadsHomeAndALaterTryWorks) {
    // Asks for port 0 and reads back the port it was given, so the test occupies a port that was
    // free a moment ago.
    UdpTransport squatter("127.0.0.1", 0);
    ASSERT_TRUE(squatter.Listen());
    Options.Port = squatter.Port();
    Launch();

    Host(DetailsOf("Courses/Near/First/1"));
    ASSERT_TRUE(LeavesForHome());
    EXPECT_EQ(TakeLog(std::to_string(squatter.Port())), 1);

    // Changed without a new launch, so the port has to be read anew for each match.
    Options.Port = 0;
    Host(DetailsOf("Courses/Near/First/1"));
    EXPECT_TRUE(Reaches(Play));
}

TEST_F(SinglePlayer, AnUnknownHoleOnTheCommandLineQuitsWithAnError) {
    bool hasQuit = false;
    // Subscribed before Launch, because the request to quit is raised during it.
    Application::QuitRequested.Subscribe(this, [&] { hasQuit = true; });
    Options.Hole = "Courses/Nowhere/1";
    Launch();
    EXPECT_TRUE(hasQuit);
    EXPECT_EQ(TakeLog("There is no hole 'Courses/Nowhere/1'"), 1);
}

} // namespace
} // namespace pw
