/*
 * Checks how times are written and how the dial, the offer label and the kick-off countdown change
 * as time passes. Formatters are called directly, while widgets are built from templates and read
 * back after stepped time. The boundary values matter most, since the units don't all round the
 * same way.
 */
#include "Platform/Assets/Assets.h"
#include "Platform/Net/NetworkManager.h"
#include "Platform/Scene/Template.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Framework/Panels/TarvoUIPanel.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"
#include "Scripts/UI/Timers/TimeFormats.h"
#include "Scripts/UI/Timers/TimeRemainingDisplay.h"
#include "Scripts/UI/Timers/TimerNode.h"
#include "Tests/ScreenSupport/ScreenTest.h"
#include "Tools/Headless/HeadlessHost.h"

namespace pw {

namespace {

using namespace std::chrono;
using Timers = ScreenTest;

TEST_F(Timers, RaceTimesAndSpansAreWritten) {
    EXPECT_EQ(RaceModeTimeFormatter::Format(0.0f), "-:--.---");
    EXPECT_EQ(RaceModeTimeFormatter::Format(83.25f), "1:23.250");
    // Rounding to milliseconds has to happen before the split into minutes and seconds, or this
    // would read 0:60.000.
    EXPECT_EQ(RaceModeTimeFormatter::Format(59.9996f), "1:00.000");

    const LocalizedString options[] = {LocalizedString("m"), LocalizedString("h"), LocalizedString("d")};
    // Only three unit texts are given, so larger units fall back on the last one: ten days make
    // one whole week and come out as "1d". Negative spans count as zero, and fractions are
    // dropped, so 59 minutes 59 seconds stays "59m".
    const std::pair<milliseconds, const char*> cases[] = {{-2h, "0m"},     {59min + 59s, "59m"}, {23h, "23h"},
                                                          {days(6), "6d"}, {days(10), "1d"},     {days(56), "2d"}};
    for (const auto& [span, expected] : cases) {
        const LocalizedString text = TimeSpanFormatter::Format(span, options);
        EXPECT_EQ(std::to_string(std::get<std::int64_t>(text.Variables().at("0").Value)) + text.Key(), expected);
    }
    EXPECT_THROW(TimeSpanFormatter::Format(1h, {}), ArgumentException);
}

TEST_F(Timers, ADialCountsWholeSecondsAndFollowsItsSourceUpwardsToo) {
    auto& timer = Show("TimerDial {}").Require<TimerNode>();
    timer.Setup(8, true, true);
    StepSeconds(0.9);
    EXPECT_EQ(timer.TimeText->Text(), "8");
    // In total 4.05 of 8 seconds have passed. The remaining 3.95 is rounded up to "4", while the
    // fill uses the exact fraction, about 0.494.
    StepSeconds(3.15);
    EXPECT_EQ(timer.TimeText->Text(), "4");
    EXPECT_NEAR(timer.FillImage->FillAmount(), 0.5, 0.02);

    float remaining = -1;
    // The dial asks this function for the time left, so the test can move it in either direction.
    // A value of -1 shows as "0", and 2.5 is rounded up to "3".
    timer.Setup(5, [&] { return remaining; }, true);
    Step();
    EXPECT_EQ(timer.TimeText->Text(), "0");
    remaining = 2.5f;
    Step();
    EXPECT_EQ(timer.TimeText->Text(), "3");
    EXPECT_THROW(timer.SetTimerDuration(0), ArgumentOutOfRangeException);
}

TEST_F(Timers, AnOfferShowsItsLargestUnitAndRunsOutWhilePaused) {
    SceneObject& item = Show("TimeLeft {}");
    auto& display = item.Require<TimeRemainingDisplay>();
    const Label& label = *item.GetComponentInChildren<Label>();
    // Months and weeks are rounded down, but days, hours and minutes up: 51 hours are 2.125 days
    // and read "3 days". Less than a minute reads "0 minutes". The 150-second case has to stay
    // last, because the wait below lets it run out.
    const std::pair<seconds, const char*> cases[] = {
        {days(45), "1 month"}, {days(10), "1 week"},    {51h, "3 days"},    {90min, "2 hours"},
        {40s, "0 minutes"},    {-days(3), "0 minutes"}, {150s, "3 minutes"}};
    for (const auto& [span, expected] : cases) {
        display.SetEndDate(Time::UtcNow() + span, true);
        EXPECT_EQ(label.Text(), expected);
    }
    // An offer ends in real time, so stopping the game's clock must not hold it. The limit of 155
    // covers the 150 seconds left.
    Time::SetTimeScale(0);
    EXPECT_TRUE(StepUntil([&] { return label.Text() == "0 minutes"; }, 155));

    display.SetEndDate({}, false);
    EXPECT_FALSE(item.IsActiveSelf());
}

TEST_F(Timers, TheCountdownSaysGoAtTheKickOffAndOnlyOnce) {
    const HeadlessHost host(LoadHole(Assets::Path("Courses/Sandbox.hole")));
    const auto tick = [] { return NetworkManager::Singleton()->LocalTime().Tick; };
    // Joins the names of all visible panels, so two words on screen at once would fail the
    // comparison as well.
    const auto showing = [&] {
        std::string names;
        for (const char* name : {"Three", "Two", "One", "Go"})
            names += Find<TarvoUIPanel>(name).IsShowing ? name : "";
        return names;
    };
    host.Game().SetKickOffPlayTick(tick() + 240);
    Instantiate("Hud/Countdown");
    StepSeconds(0.8);
    EXPECT_EQ(showing(), "");
    StepSeconds(1.5);
    EXPECT_EQ(showing(), "Two");

    const int kickOff = tick() + 180;
    // Moving the kick-off while the countdown runs must take effect at once: "Two" gives way to
    // "Three" with no step between.
    host.Game().SetKickOffPlayTick(kickOff);
    EXPECT_EQ(showing(), "Three");
    ASSERT_TRUE(StepUntil([&] { return showing() == "Go"; }));
    EXPECT_NEAR(tick(), kickOff, 1);

    StepSeconds(1);
    SkimmoClientSessionManager& session = *SkimmoClientSessionManager::Singleton();
    SkimmoMatchDetails details = session.MatchDetails();
    // Sets equal details again after the countdown is over, which must not bring back any of its
    // words.
    session.SetMatchDetails(details);
    EXPECT_EQ(showing(), "");

    details.GameMode = SkimmoGameModeType::SinglePlayer;
    session.SetMatchDetails(details);
    // The same distance of 180 ticks showed "Three" above, so the empty screen is due to the
    // single-player mode alone.
    host.Game().SetKickOffPlayTick(tick() + 180);
    EXPECT_EQ(showing(), "");
}

} // namespace

} // namespace pw
