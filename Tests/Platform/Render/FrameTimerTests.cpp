#include "Platform/Ui/FrameTimer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

namespace pw {
namespace {

using namespace std::chrono;
using Clock = FramePacer::Clock;

constexpr nanoseconds Sixtieth = nanoseconds(1s) / 60;

TEST(FramePacer, FramesOnTimeStayOnTheGridOfTheFirstAndALateOneCatchesUpOrStartsAnew) {
    const Clock::time_point start{10s};
    struct Case {
        const char* Name;
        nanoseconds Late;
        /// Of the frame after the late one, from the first frame.
        nanoseconds Expected;
    };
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
        EXPECT_EQ(due - start, 10s) << name;
        EXPECT_EQ(pacer.Next(due + late, 60) - start, expected) << name;
    }
}

TEST(FramePacer, WithoutATargetEveryFrameIsDueAtOnceAndANewTargetStartsFromThen) {
    FramePacer pacer;
    const Clock::time_point start{5s};
    pacer.Next(start, 30);
    EXPECT_EQ(pacer.Next(start + 1ms, 0), start + 1ms);
    EXPECT_EQ(pacer.Next(start + 2ms, 60), start + 2ms + Sixtieth);
    EXPECT_EQ(pacer.Next(start + 3ms, 30), start + 3ms + nanoseconds(1s) / 30);
}

TEST(FrameTimer, NeverCallsBackBeforeItsInstant) {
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
        loop.exec();
        EXPECT_GE(calledAt, instant) << "step " << step;
    }
}

} // namespace
} // namespace pw
