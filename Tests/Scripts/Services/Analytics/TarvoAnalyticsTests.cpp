/*
 * Drives the static TarvoAnalytics with two recording back ends and checks what it passes on, in
 * which order, and what it logs when it passes on nothing. The first back end needs one frame to
 * start and the second five, which lets a test act while a start is still under way. The shared
 * journal shows the order of calls across both back ends, and the log lines are gathered from the
 * fixture's construction on. The last test puts the ByteBrew client in their place.
 */
#include "Platform/Core/LogHook.h"
#include "Tarvo-Utilities/Runtime/Analytics/Implementation/TarvoAnalyticsByteBrew.h"
#include "Tarvo-Utilities/Runtime/Analytics/TarvoAnalytics.h"
#include "Tests/Scripts/Services/Analytics/RecordingAnalytics.h"
#include "Tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Analytics : public EngineTest {
protected:
    Analytics() {
        _first.Label = "first";
        _second.Label = "second";
        _second.StartFrames = 5;
        // The journal is static, so it still holds what an earlier test in the same process
        // recorded.
        RecordingAnalytics::Journal.clear();
        // These lines are never cleared within a test, so Contains is met by a line logged at any
        // earlier point of that test.
        LogHook::MessageReceived().Subscribe(this, [this](const LogEntry& entry) { _lines.push_back(entry.Message); });
    }

    Task<> Start() { return TarvoAnalytics::Initialize({&_first, &_second}, true); }

    /// Of both back ends, since the last call.
    std::vector<std::string> TakeJournal() { return std::exchange(RecordingAnalytics::Journal, {}); }

    RecordingAnalytics _first, _second;
    std::vector<std::string> _lines;
};

TEST_F(Analytics, NothingIsKeptForLaterBeforeConsentOrABackEnd) {
    TarvoAnalytics::SubmitEvent("BeforeConsent");
    EXPECT_THAT(_lines, Contains("Cannot use analytics yet; waiting on GDPR response."));
    TarvoAnalytics::SetTrackingPermission(true);
    TarvoAnalytics::SubmitEvent("BeforeBackEnds");
    EXPECT_THAT(_lines, Contains("No implementations have been set!"));

    Start();
    TarvoAnalytics::SubmitEvent("AfterStart");
    // The second back end takes the event without having been told to initialize, because its turn
    // comes only when the first has finished.
    EXPECT_THAT(TakeJournal(), ElementsAre("first: Initialize", "first: AfterStart", "second: AfterStart"))
        << "Passed on while the first back end still starts, and nothing from before.";
}

TEST_F(Analytics, BackEndsStartOneAfterAnotherAndHearEveryCallInOrder) {
    // The task is kept so that its completion can be checked below; other tests drop it and let
    // the frames carry the start on.
    const Task<> starting = Start();
    EXPECT_FALSE(TarvoAnalytics::IsInitialized());
    // Two frames finish the first back end, which needs one, and begin the second, which needs
    // five.
    Step(2);
    EXPECT_TRUE(_first.IsStarted);
    EXPECT_THAT(TakeJournal(), ElementsAre("first: Initialize", "second: Initialize"));
    EXPECT_TRUE(StepUntil([] { return TarvoAnalytics::IsInitialized(); }, 1));
    EXPECT_TRUE(_second.IsStarted && starting.IsCompletedSuccessfully());

    TarvoAnalytics::SubmitEventWithParameters("Empty", {});
    EXPECT_THAT(_lines, Contains("Logging [Empty] with:\n"));
    // The keys are given as b before a to show that the order of the parameters is kept and not
    // sorted.
    TarvoAnalytics::SubmitEventWithParameters("Full", {{"b", "2"}, {"a", "1"}});
    EXPECT_THAT(_lines, Contains("Logging [Full] with:\nb: 2\na: 1\n"));
    EXPECT_THAT(_second.Calls.back().Parameters, ElementsAre(std::pair("b", "2"), std::pair("a", "1")));
    TarvoAnalytics::TrackAdEvent(AnalyticsAdPlacementType::Reward, "shop", "unit", "cards", 0.5);
    EXPECT_THAT(_lines, Contains("Logging ad event: Reward shop unit cards"));
    TarvoAnalytics::TrackInAppPurchaseRevenueEvent("store", "USD", 4.99f, "BuxPack1", "Bux");
    TarvoAnalytics::SetUserID("pip");
    EXPECT_THAT(TakeJournal(),
                ElementsAre("first: Empty", "second: Empty", "first: Full", "second: Full", "first: TrackAdEvent",
                            "second: TrackAdEvent", "first: TrackInAppPurchaseRevenueEvent",
                            "second: TrackInAppPurchaseRevenueEvent", "first: SetUserID", "second: SetUserID"));

    Start();
    EXPECT_THAT(_lines, Contains("Analytics has already been initialized!"));
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Analytics, RefusingStopsEachBackEndOnceAndDropsWhatFollows) {
    Start();
    TarvoAnalytics::SetTrackingPermission(false);
    // The second back end is stopped although its Initialize was never reached.
    EXPECT_THAT(TakeJournal(), ElementsAre("first: Initialize", "first: StopTracking", "second: StopTracking"));
    TarvoAnalytics::SubmitEvent("Refused");
    // Must not reach the back ends a second time; the journal taken at the end of the test would
    // show it, as it would show "Refused".
    TarvoAnalytics::StopTracking();
    EXPECT_THAT(_lines, Contains("Cannot use analytics; tracking is not allowed."));

    TarvoAnalytics::SetTrackingPermission(true);
    TarvoAnalytics::SubmitEvent("Granted");
    EXPECT_THAT(TakeJournal(), ElementsAre("first: Granted", "second: Granted")) << "Nothing is started again.";
}

TEST_F(Analytics, ABackEndThatFailsStopsTheCallsAfterIt) {
    Start();
    // Enough for both starts, one frame and then five, so the failure below meets back ends that
    // are running.
    Step(10);
    _first.Fails = "Broken";
    EXPECT_THROW(TarvoAnalytics::SubmitEvent("Broken"), InvalidOperationException);
    TarvoAnalytics::SubmitEvent("Next");
    // "second: Broken" is absent because the exception leaves the loop at the first back end. The
    // failure clears itself, so "Next" reaches both.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("first: Initialize", "second: Initialize", "first: Broken", "first: Next", "second: Next"));
}

TEST_F(Analytics, ABackEndThatCannotStartLeavesAnalyticsUninitialised) {
    // Has to be set before Start, since the first back end records its Initialize at once.
    _first.Fails = "Initialize";
    Start();
    Step(10);
    EXPECT_FALSE(TarvoAnalytics::IsInitialized());
    EXPECT_FALSE(_second.IsStarted);
    EXPECT_EQ(TakeLog("first failed at Initialize"), 1);
}

TEST_F(Analytics, TheServersClientCountsAsStartedOnceReadyAndRefusesUnknownAdTypes) {
    TarvoAnalyticsByteBrew client;
    TarvoAnalytics::Initialize({&client}, true);
    EXPECT_THAT(_lines, Contains("Initializing ByteBrew..."));
    EXPECT_TRUE(StepUntil([] { return TarvoAnalytics::IsInitialized(); }, TarvoAnalyticsByteBrew::InitializeTimeout));

    try {
        TarvoAnalytics::TrackAdEvent(static_cast<AnalyticsAdPlacementType>(7), "shop", "unit", "cards", 0);
        // Reached only if the call did not throw.
        ADD_FAILURE() << "An unknown ad type was taken.";
    } catch (const ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParameterName, "adType");
    }
    // The line is logged even though the call throws, with the unknown type shown as its number.
    EXPECT_THAT(_lines, Contains("[BYTEBREW] Logging ad event: 7 shop unit cards"));
    TarvoAnalytics::SetTrackingPermission(false);
    EXPECT_THAT(_lines, Contains("Stopping ByteBrew tracking..."));
}

} // namespace
} // namespace pw
