/*
 * Checks that events survive changes made while they are raised, and that tasks pass on results,
 * failures and cancellation. Counter serves both halves: it owns subscriptions and a coroutine,
 * and its death ends either. The task tests chain Doubled onto a source or an owner's task, then
 * settle or destroy the far end and look at the near one.
 */
#include "Platform/Core/Clock.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Exception.h"
#include "Tests/Support/EngineTest.h"

namespace pw {
namespace {

using Events = EngineTest;
using Tasks = EngineTest;

struct Counter : Mortal {
    int Count = 0;
    void Add(int amount) { Count += amount; }

    Task<int> AddLater(double seconds, bool& didUnwind) {
        // Runs when the coroutine's frame is destroyed too, so the flag shows an unwinding even if
        // the delay below never returns.
        const Finally unwind([&] { didUnwind = true; });
        co_await Delay(seconds);
        co_return ++Count;
    }
};

TEST_F(Events, ListenersMayComeAndGoDuringARaise) {
    Event<int> event;
    Counter removed, added;
    auto dying = std::make_unique<Counter>();
    // Runs first, and so changes the list while the listeners after it still wait for their turn.
    event.Subscribe(this, [&] {
        event.Unsubscribe(&removed, &Counter::Add);
        event.Subscribe(&added, &Counter::Add);
        dying.reset();
    });
    event.Subscribe(&removed, &Counter::Add);
    event.Subscribe(dying.get(), [] { FAIL() << "A dead owner was called."; });

    event.Raise(1);
    EXPECT_EQ(added.Count, 0);
    // The second raise meets the subscription made in the first and adds another while it runs,
    // yet the count must be 10, not 20.
    event.Raise(10);
    EXPECT_EQ(added.Count, 10) << "Subscribed twice, called once.";
    EXPECT_EQ(removed.Count, 0);
}

TEST_F(Events, AnEventMayBeRaisedAgainOrDestroyedFromInsideItself) {
    auto event = std::make_unique<Event<int>>();
    std::string order;
    event->Subscribe(this, [&](int depth) {
        order += fmt::format("a{}", depth);
        if (depth == 0) {
            event->Raise(1);
            event.reset();
        }
    });
    event->Subscribe(this, [&](int depth) { order += fmt::format("b{}", depth); });
    event->Raise(0);
    // The inner raise finishes first. The outer one still calls b0 after the event is gone, so a
    // raise may not depend on the event outliving it.
    EXPECT_EQ(order, "a0a1b1b0");
}

// A component that keeps an object on itself raises the object's events for the others alone, which must all hear it
// however the listeners came and went.
TEST_F(Events, ARaiseForOthersReachesEveryListenerButThoseOfTheOneLeftOut) {
    Event<int> event;
    Counter writer, other;
    int unowned = 0;
    event.Subscribe(&writer, &Counter::Add);
    event.RaiseForOthers(&writer, 1);
    event.Subscribe(&other, &Counter::Add);
    event.RaiseForOthers(&writer, 10);
    event.Unsubscribe(&other);
    event.Subscribe(nullptr, [&](int amount) { unowned += amount; });
    event.RaiseForOthers(&writer, 100);
    event.Clear();
    event.Subscribe(&other, &Counter::Add);
    event.RaiseForOthers(&writer, 1000);
    event.RaiseForOthers(nullptr, 10000);
    EXPECT_EQ(writer.Count, 0);
    // The sum of 10, 1000 and 10000: the raise of 100 falls after the unsubscription, and leaving
    // out null leaves out nobody.
    EXPECT_EQ(other.Count, 11010);
    EXPECT_EQ(unowned, 100);
}

Task<int> Doubled(Task<int> source) {
    co_return 2 * co_await source;
}

TEST_F(Tasks, EveryAwaiterGetsTheResultOrTheFailure) {
    TaskSource<int> good, bad;
    const Task<int> first = Doubled(good.GetTask()), second = Doubled(good.GetTask()), third = Doubled(bad.GetTask());
    EXPECT_FALSE(first.IsCompleted());
    good.SetResult(21);
    bad.SetException(InvalidOperationException("no"));
    EXPECT_EQ(first.Result(), 42);
    EXPECT_EQ(second.Result(), 42);
    EXPECT_THROW(third.Result(), InvalidOperationException);
}

TEST_F(Tasks, AFailureThatNobodySeesIsLoggedOnce) {
    TaskSource<int> source;
    // Both tasks are dropped at once, and the failure passes through the two of them but may be
    // logged only once.
    Doubled(Doubled(source.GetTask()));
    source.SetException(Exception("unseen"));
    EXPECT_EQ(TakeLog("unseen"), 1);
}

TEST_F(Tasks, ATaskUnwindsWhenItsOwnerDiesAndCancelsItsAwaiters) {
    auto owner = std::make_unique<Counter>();
    bool didUnwind = false;
    const Task<int> awaiter = Doubled(owner->AddLater(0.1, didUnwind));
    owner.reset();
    EXPECT_TRUE(didUnwind);
    EXPECT_TRUE(awaiter.IsCancelled());
    // Runs past the 0.1 seconds, when a timer left behind would resume a destroyed coroutine.
    StepSeconds(1);
}

TEST_F(Tasks, AnAbandonedSourceDoesNotStrandItsAwaiters) {
    auto source = std::make_optional<TaskSource<int>>();
    const Task<int> awaiter = Doubled(source->GetTask());
    source.reset();
    EXPECT_TRUE(awaiter.IsCancelled());
}

Task<> Await(Wait wait) {
    co_await wait;
}

TEST_F(Tasks, ScaledWaitsStandStillWhilePausedAndRealOnesDoNot) {
    Time::SetTimeScale(0);
    const Task<> scaled = pw::Await(Delay(0.5)), real = pw::Await(DelayRealtime(0.5));
    const Task<> both = WhenAll(scaled, real);
    // At 60 frames a second 29 frames are 0.483 seconds, just short of the wait; the next one
    // completes it.
    Step(29);
    EXPECT_FALSE(real.IsCompleted());
    Step();
    EXPECT_TRUE(real.IsCompleted());
    EXPECT_FALSE(both.IsCompleted());

    Time::SetTimeScale(1);
    // The scaled wait gained nothing during the pause, so it needs its full 30 frames from here.
    Step(30);
    EXPECT_TRUE(both.IsCompletedSuccessfully());
}

} // namespace
} // namespace pw
