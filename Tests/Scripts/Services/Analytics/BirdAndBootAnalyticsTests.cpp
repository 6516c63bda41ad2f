/*
 * Follows analytics through real play and through the boot. The first two fixtures start a hole or
 * a lobby with a recording back end already in place, and check that cups and kick-offs are
 * reported once and for the right bird. The boot fixture writes small templates, runs a state
 * machine with analytics as its single step, and reads the log to learn how that step ended. There
 * the stored tracking-age preference decides whether an analytics manager exists at all, so it
 * must be set before the boot.
 */
#include "Platform/Core/KeyValueStore.h"
#include "Platform/Core/LogHook.h"
#include "Platform/Scene/Template.h"
#include "Scripts/Bootflow/SkimmoInitialization_State.h"
#include "Scripts/Infrastructure/SkimmoGlobals.h"
#include "Scripts/Services/Analytics/SkimmoAnalyticsManager.h"
#include "Tarvo-Utilities/Runtime/Analytics/TarvoAnalytics.h"
#include "Tests/Gameplay/Match/LobbyTest.h"
#include "Tests/Scripts/Services/Analytics/RecordingAnalytics.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class BirdAnalytics : public GameTest {
protected:
    // Done before a test starts its hole, so the recorder misses nothing.
    BirdAnalytics() { TarvoAnalytics::Initialize({&_analytics}, true); }

    RecordingAnalytics _analytics;
};

TEST_F(BirdAnalytics, TheLocalBirdReportsItsCupOnceHoweverOftenItsPlayerIsAnnounced) {
    // A fatal failure inside a helper ends just that helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(StartHole("Courses/Near/First/2"));
    // A guest hears its bird's player again whenever the server repeats the value.
    const auto player = MyBird()->ControllingPlayerReference.Value();
    // Old and new value are the same here. A handler that signed up for the cup on every
    // announcement would report it twice.
    MyBird()->ControllingPlayerReference.OnValueChanged.Raise(player, player);
    ASSERT_TRUE(HoleOut());
    Step(2);
    EXPECT_THAT(_analytics.EventsNamed("PlayerCompletedLevel"),
                ElementsAre(ElementsAre(Pair("courseName", "first"), Pair("hole", "2"),
                                        Pair("score", std::to_string(MyBird()->FlapCount())))));
}

class FriendlyAnalytics : public LobbyTest {
protected:
    FriendlyAnalytics() { TarvoAnalytics::Initialize({&_analytics}, true); }

    RecordingAnalytics _analytics;
};

TEST_F(FriendlyAnalytics, TheHostJoinsAndKicksOffAndOnlyItsOwnBirdReportsACup) {
    ASSERT_NO_FATAL_FAILURE(HostLobby());
    EXPECT_EQ(_analytics.EventsNamed("PlayerJoinedFriendlyMatch").size(), 1u) << "Hosting counts as joining.";
    SkimmoNetworkBird& other = AddBird();
    StartMatch();
    // numPlayers is still 1 although a second bird was added. The course is reported as "random"
    // because that was the choice at kick-off; the completed level below names the real one.
    EXPECT_THAT(_analytics.EventsNamed("FriendlyMatchKickedOffByHost"),
                ElementsAre(ElementsAre(Pair("gameType", "lowestFlaps"), Pair("courseName", "random"),
                                        Pair("numPlayers", "1"))));

    ASSERT_TRUE(Reaches(ServerStateType::Play));
    // Takes what follows the last slash, so a name ending in "First/2" gives "2". Without a slash,
    // npos + 1 wraps to 0 and the whole name is kept.
    const std::string hole = Game()->CurrentLevelName.substr(Game()->CurrentLevelName.rfind('/') + 1);
    // The two birds get different scores, 2 and 1, so the single event expected below shows whose
    // cup was reported.
    FinishIn(other, 2);
    FinishIn(*MyBird(), 1);
    Step(2);
    EXPECT_THAT(_analytics.EventsNamed("PlayerCompletedLevel"),
                ElementsAre(ElementsAre(Pair("courseName", "first"), Pair("hole", hole), Pair("score", "1"))));
    // The lobby's menus look for names that the test's courses lack.
    TakeLog("has no entry");
}

/// The boot runner with the analytics step alone, and a manager whose back end records.
class AnalyticsBoot : public EngineTest {
protected:
    AnalyticsBoot() {
        // Listening starts before any boot, since the log lines are how the tests tell what the
        // step did.
        LogHook::MessageReceived().Subscribe(this, [this](const LogEntry& entry) { _lines.push_back(entry.Message); });
        WriteAsset("Templates/TestAnalytics.qml", R"(WorldObject {
            SkimmoAnalyticsManager { tarvoAnalyticsImplementations: [RecordingAnalytics {}] }
        })");
        WriteAsset("Templates/TestBoot.qml", R"(WorldObject {
            FSM_Machine { startingState: boot }
            WorldObject {
                SkimmoInitialization_State {
                    id: boot
                    homeState: home
                    initializationSteps: [InitializeAnalytics { skimmoAnalyticsTemplate: "TestAnalytics" }]
                }
            }
            WorldObject { FSM_State { id: home } }
        })");
    }

    /// Runs the boot to its end.
    bool Boot() {
        // True once the step has logged its success, false if that line does not come in time. A
        // step that fails therefore makes this false even though the boot itself goes on.
        Instantiate("TestBoot");
        return StepUntil([this] {
            return std::ranges::any_of(_lines, [](const std::string& line) {
                return line.starts_with("[INIT] [001/001] InitializeAnalytics: Successfully finished in");
            });
        });
    }

    std::vector<std::string> _lines;
};

TEST_F(AnalyticsBoot, APlayerAtOrUnderTheTrackingAgeGetsNoAnalyticsAtAll) {
    // No preference has been stored yet, and an unknown age is treated like one that is too low.
    ASSERT_TRUE(Boot());
    EXPECT_THAT(_lines, Contains("Disabling analytics."));
    EXPECT_FALSE(SkimmoAnalyticsManager::TryGetSingleton());
    // Submitting without a manager must be harmless: it leaves a log line and creates nothing.
    SkimmoAnalyticsManager::SubmitPlayerJoinedFriendlyMatch();
    EXPECT_THAT(_lines, Contains("Cannot use analytics; tracking is not allowed."));
    EXPECT_FALSE(TarvoAnalytics::IsInitialized());

    PreferencesStore().SetBool(SkimmoGlobals::OverTrackingAgeKey, false);
    RestartEngine();
    // Boot searches the collected lines from the start, so the success line of the first run would
    // end the second wait at once.
    _lines.clear();
    ASSERT_TRUE(Boot());
    EXPECT_THAT(_lines, Contains("Disabling analytics."));
    EXPECT_FALSE(SkimmoAnalyticsManager::TryGetSingleton());
}

TEST_F(AnalyticsBoot, APlayerOverTheTrackingAgeGetsOneManagerAndTheStepWaitsUntilItHasStarted) {
    PreferencesStore().SetBool(SkimmoGlobals::OverTrackingAgeKey, true);
    ASSERT_TRUE(Boot());
    EXPECT_THAT(_lines, Contains("Setting up analytics."));
    EXPECT_TRUE(TarvoAnalytics::IsInitialized());
    ASSERT_TRUE(SkimmoAnalyticsManager::TryGetSingleton());
    // The template creates this recorder, so the test has no pointer of its own and fetches the
    // most recent one.
    RecordingAnalytics& recorder = *RecordingAnalytics::Latest;
    // Checked with no further step: the boot step may not report success before the back end has
    // started.
    EXPECT_TRUE(recorder.IsStarted);

    SkimmoAnalyticsManager::SubmitPlayerJoinedFriendlyMatch();
    EXPECT_EQ(recorder.EventsNamed("PlayerJoinedFriendlyMatch").size(), 1u);
}

TEST_F(AnalyticsBoot, ABackEndThatCannotStartFailsTheStepAndTheBootGoesOn) {
    PreferencesStore().SetBool(SkimmoGlobals::OverTrackingAgeKey, true);
    // Replaces the fixture's template, which works because nothing has been instantiated from it
    // yet.
    WriteAsset("Templates/TestAnalytics.qml", R"(WorldObject {
        SkimmoAnalyticsManager { tarvoAnalyticsImplementations: [RecordingAnalytics { fails: "Initialize" }] }
    })");
    Instantiate("TestBoot");
    // Waits for the end of the whole boot instead of calling Boot, which looks for the step's
    // success and would wait in vain here.
    ASSERT_TRUE(StepUntil([this] {
        return std::ranges::any_of(
            _lines, [](const std::string& line) { return line.starts_with("[INIT] Completed initialization in"); });
    }));
    EXPECT_THAT(_lines, Contains(testing::StartsWith("[INIT] [001/001] InitializeAnalytics: Failed to finish step")));
    EXPECT_FALSE(TarvoAnalytics::IsInitialized());
    TakeLog("failed at Initialize");
}

} // namespace
} // namespace pw
