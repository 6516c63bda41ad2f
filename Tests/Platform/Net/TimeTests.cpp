/*
 * Checks network time: ticks come one by one without gaps, a host follows its time provider, and a
 * guest runs ahead of the server by a margin drawn from the round trip. The first tests run a host
 * without a socket, so frames alone drive it; one uses a delayed line, and the last feeds samples
 * straight to the time system.
 */
#include "Tests/Platform/Net/NetTest.h"
#include "Tests/Support/UdpProxy.h"

#include <numeric>

namespace pw {
namespace {

using Ticks = NetTest;

std::vector<int> Consecutive(int first, std::size_t count) {
    std::vector<int> ticks(count);
    std::iota(ticks.begin(), ticks.end(), first);
    return ticks;
}

TEST_F(Ticks, AHostWithoutASocketRaisesEveryTickOnceWhateverTheFrameRate) {
    std::vector<int> ticks;
    Host.TickEvent.Subscribe(this, [&] {
        ticks.push_back(Host.LocalTime().Tick);
        EXPECT_EQ(Host.ServerTime().Tick, ticks.back());
        // At 60 ticks a second, tick 90 stands at 1.5 seconds.
        EXPECT_DOUBLE_EQ(Host.ServerTime().Time, ticks.back() / 60.0);
        if (ticks.back() == 700)
            Host.Shutdown();
    });
    ASSERT_TRUE(Host.StartHost());

    for (int frame = 1; frame <= 600; ++frame) {
        Step();
        ASSERT_EQ(Host.LocalTime().Tick, frame);
    }
    // These frames last 5.505 seconds, about 330 ticks. Long frames must raise their ticks one at
    // a time, and the shutdown in the handler at tick 700 must cut the last one short.
    for (const float seconds : {0.001f, 0.5f, 0.004f, 5.0f})
        Engine::Step(seconds);

    EXPECT_EQ(ticks, Consecutive(1, 700));
    EXPECT_FALSE(Host.IsListening());
}

TEST_F(Ticks, AProviderOnScaledTimeStopsThemDuringAPause) {
    struct ScaledProvider : RealTimeProvider {
        float UnscaledDeltaTime() const override { return DeltaTime(); }
    };
    RealTimeProvider::Replace(std::make_unique<ScaledProvider>());
    ASSERT_TRUE(Host.StartHost());

    Step(10);
    Time::SetTimeScale(0);
    Step(100);
    Time::SetTimeScale(1);
    Step(5);

    // Ten steps, a hundred paused ones that add nothing, then five more.
    EXPECT_EQ(Host.LocalTime().Tick, 15);
    // The provider is global, so the usual one is put back for the tests that follow.
    RealTimeProvider::Replace(std::make_unique<RealTimeProvider>());
}

TEST_F(Ticks, AGuestRunsFarEnoughAheadForItsCallsToArriveBeforeTheirTick) {
    using namespace std::chrono_literals;
    StartHost();
    // Gives the host a clock far from zero, which the guest has to adopt on joining.
    StepSeconds(100);
    UdpProxy proxy(HostPort, {.Delay = 100ms, .Jitter = 10ms});
    NetworkManager& guest = Join(proxy.Port());
    // A larger ratio lets the guest's clock correct itself faster, so the wait below stays short.
    guest.TimeSystem().AdjustmentRatio = 0.5;
    std::vector<int> ticks;
    guest.TickEvent.Subscribe(this, [&] { ticks.push_back(guest.LocalTime().Tick); });

    // Half a round trip for the way there, plus the buffer. On a busy machine the round trip itself is anyone's guess.
    EXPECT_TRUE(WaitFor([&] {
        const double roundTrip = guest.TimeSystem().RoundTrip();
        const double lead = guest.LocalTime().Time - Host.LocalTime().Time;
        // For a round trip of 0.2 seconds the expected lead is 0.2 / 2 + 0.1 = 0.2 seconds, give
        // or take 0.04.
        return ticks.size() > 120 && roundTrip > 0.05 && std::abs(lead - (roundTrip / 2 + 0.1)) < 0.04;
    }));
    EXPECT_EQ(ticks, Consecutive(ticks.front(), ticks.size()));
}

TEST(NetworkTimeSystem, AGuestSlewsToTheRoundTripPlusItsBufferAndNeverJumps) {
    constexpr double frame = 0.01;
    NetworkTimeSystem time;
    // The first measurement included a resend.
    time.StartAsGuest(50, 0.9);
    time.LocalBufferSec = 0.15;

    double arrivingServerTime = 50.3;
    for (int count = 0; count < 1000; ++count) {
        if (count % 50 == 0)
            time.AddSample(arrivingServerTime, 0.2);
        const double before = time.LocalTime();
        time.Advance(frame);
        arrivingServerTime += frame;
        // A correction may only stretch or shrink a frame by the adjustment ratio, so local time
        // never leaps or runs backwards here.
        ASSERT_NEAR(time.LocalTime() - before, frame, frame * time.AdjustmentRatio + 1e-9);
    }

    EXPECT_NEAR(time.ServerTime(), arrivingServerTime, 1e-6);
    // The lead settles at the sampled round trip of 0.2 plus the buffer of 0.15; the initial 0.9
    // has been forgotten.
    EXPECT_NEAR(time.LocalTime() - time.ServerTime(), 0.35, 1e-6);

    // The new target is 3.2 while the lead is 0.35. That gap exceeds the threshold of 1, so a
    // single Advance jumps there instead of slewing.
    time.HardResetThresholdSec = 1;
    time.LocalBufferSec = 3;
    time.Advance(frame);
    EXPECT_NEAR(time.LocalTime() - time.ServerTime(), 3.2, 1e-6);
}

} // namespace
} // namespace pw
