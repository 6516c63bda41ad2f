/*
 * Checks frame pacing at three levels. Made-up instants and made-up frame timings go through the
 * two deciding classes, so those results depend on no real clock, and only the last test waits in
 * real time on a Qt event loop. The pacer is fed its own due times back, as if each frame began
 * exactly when it was due, while the display verdict is built up from runs of identical frames.
 */
#include "Platform/Ui/FrameTimer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

namespace pw {
namespace {

using namespace std::chrono;
using Clock = FramePacer::Clock;

// Rounded down to 16,666,666 ns, so 600 of them fall 400 ns short of ten seconds. Where an exact
// grid instant is expected, the cases multiply before dividing.
constexpr nanoseconds Sixtieth = nanoseconds(1s) / 60;

TEST(FramePacer, FramesOnTimeStayOnTheGridOfTheFirstAndALateOneCatchesUpOrStartsAnew) {
    const Clock::time_point start{10s};
    struct Case {
        const char* Name;
        nanoseconds Late;
        /// Of the frame after the late one, from the first frame.
        nanoseconds Expected;
    };
    // Half an interval late still leaves the 601st grid instant ahead, so it stands and the frame
    // after is short. One and a half intervals late has passed it, so the next is a full interval
    // from the late start.
    const Case cases[] = {
        {"on time", 0ns, nanoseconds(1s) * 601 / 60},
        {"a little late", Sixtieth / 2, nanoseconds(1s) * 601 / 60},
        {"later than the next frame", Sixtieth * 3 / 2, 10s + Sixtieth * 3 / 2 + Sixtieth},
    };
    for (const auto& [name, late, expected] : cases) {
        FramePacer pacer;
        Clock::time_point due = pacer.Next(start, 60);
        for (int frame = 1; frame < 600; ++frame)
            due = pacer.Next(due, 60);
        // 600 calls must land on ten seconds to the nanosecond, which adding a rounded interval
        // each time would miss.
        EXPECT_EQ(due - start, 10s) << name;
        EXPECT_EQ(pacer.Next(due + late, 60) - start, expected) << name;
    }
}

TEST(FramePacer, WithoutATargetEveryFrameIsDueAtOnceAndANewTargetStartsFromThen) {
    FramePacer pacer;
    const Clock::time_point start{5s};
    pacer.Next(start, 30);
    EXPECT_EQ(pacer.Next(start + 1ms, 0), start + 1ms);
    // Counted from the call at 2 ms, not from the grid that the 30 target had begun.
    EXPECT_EQ(pacer.Next(start + 2ms, 60), start + 2ms + Sixtieth);
    EXPECT_EQ(pacer.Next(start + 3ms, 30), start + 3ms + nanoseconds(1s) / 30);
}

/// Frames started back to back at the display's refresh of 60: the interval from one start to the next, and how long
/// drawing took and how much of that the process was busy.
struct Shown {
    nanoseconds Interval, DrawWall, DrawBusy;
};
// Waits 12 of its 14 ms of drawing, and its interval is a whole refresh.
constexpr Shown Held{Sixtieth, 14ms, 2ms};
constexpr Shown Unheld{4ms, 3ms, 3ms};
/// A frame that costs more than a refresh, drawn in software on threads that a busy machine keeps waiting.
constexpr Shown Dear{31ms, 26ms, 22ms};

DisplayPacing::Verdict After(const std::vector<std::pair<Shown, int>>& frames, double refreshRate = 60) {
    DisplayPacing pacing;
    pacing.SetRates(refreshRate, 60);
    for (const auto& [frame, count] : frames) {
        for (int i = 0; i < count; ++i)
            pacing.FrameShown(frame.Interval, frame.DrawWall, frame.DrawBusy);
    }
    return pacing.State();
}

TEST(DisplayPacing, TrustsADisplayThatHoldsSwapsAndFallsBackToTheTimerWhenItLetsFramesThrough) {
    using enum DisplayPacing::Verdict;
    struct Case {
        const char* Name;
        std::vector<std::pair<Shown, int>> Frames;
        DisplayPacing::Verdict Expected;
    };
    // Twenty frames are enough for a verdict: 2 of 20 let through pass, 3 of 20 do not. Display
    // can still turn into Timer later, but not the other way round.
    const Case cases[] = {
        {"nothing shown yet", {}, Probing},
        {"a display that holds every swap", {{Held, 20}}, Display},
        {"one that holds none", {{Unheld, 20}}, Timer},
        {"one frame in ten let through is still held", {{Held, 18}, {Unheld, 2}}, Display},
        {"more is not", {{Held, 17}, {Unheld, 3}}, Timer},
        {"frames dearer than a refresh tell nothing", {{Dear, 200}}, Probing},
        {"nor do they among cheap ones", {{Dear, 50}, {Unheld, 20}}, Timer},
        {"a display that stops holding", {{Held, 20}, {Held, 10}, {Unheld, 10}}, Timer},
        {"the timer once chosen is kept", {{Unheld, 20}, {Held, 100}}, Timer},
    };
    for (const auto& [name, frames, expected] : cases)
        EXPECT_EQ(After(frames), expected) << name;

    EXPECT_EQ(After({{Held, 20}}, 59.94), Display) << "a refresh of 59.94 Hz serves a cap of 60";
    EXPECT_EQ(After({{Held, 20}}, 120), Timer) << "a display of 120 Hz would double the cap";
    EXPECT_EQ(After({{Held, 20}}, 0), Timer) << "a display that gives no refresh rate";
}

TEST(DisplayPacing, StartsFramesBackToBackUnlessOnTheTimerAndProbesAgainWhenTheRatesChange) {
    DisplayPacing pacing;
    EXPECT_FALSE(pacing.StartsBackToBack());
    pacing.SetRates(60, 0);
    EXPECT_FALSE(pacing.StartsBackToBack()) << "without a cap";
    pacing.SetRates(60, 60);
    // True while still probing, since the verdict is drawn from frames started back to back.
    EXPECT_TRUE(pacing.StartsBackToBack());
    for (int i = 0; i < 20; ++i)
        pacing.FrameShown(Unheld.Interval, Unheld.DrawWall, Unheld.DrawBusy);
    EXPECT_FALSE(pacing.StartsBackToBack());
    // Repeating the same rates must keep the verdict, or the timer would be given up at each call.
    pacing.SetRates(60, 60);
    EXPECT_FALSE(pacing.StartsBackToBack()) << "the same rates";
    pacing.SetRates(30, 30);
    EXPECT_EQ(pacing.State(), DisplayPacing::Verdict::Probing);
}

TEST(FrameTimer, NeverCallsBackBeforeItsInstant) {
    // The application keeps a reference to this, so it must outlive it.
    int argc = 0;
    const QCoreApplication application(argc, nullptr);
    QEventLoop loop;
    Clock::time_point calledAt;
    FrameTimer timer([&] {
        calledAt = Clock::now();
        loop.quit();
    });
    // Instants that fall between whole milliseconds, as those of frames do.
    for (int step = 0; step < 40; ++step) {
        const Clock::time_point instant = Clock::now() + 1ms + 370us * step;
        timer.StartAt(instant);
        // Returns only once the callback has quit the loop, so calledAt belongs to this step.
        // Lateness is not bounded here.
        loop.exec();
        EXPECT_GE(calledAt, instant) << "step " << step;
    }
}

} // namespace
} // namespace pw
