/*
 * Steps the clock by hand and checks tweens against values worked out for exact times. Dial is a
 * bare float that tweens read and write through its lambdas, and the callbacks made by Note append
 * to one list, so a test can check what ran and in which order. Linear is used where values
 * between the ends have to be simple fractions.
 */
#include "Platform/Core/Clock.h"
#include "Platform/Core/Exception.h"
#include "Platform/Scene/WorldObject.h"
#include "Platform/Tween/Tweens.h"
#include "Tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::ElementsAre;

// Is its tweens' target as well as what their lambdas point to, so a tween must stop using them
// once the Dial is destroyed.
struct Dial : Mortal {
    float Value = 0;

    Tween To(float end, float seconds) {
        return Tweens::To(this, [this] { return Value; }, [this](float value) { Value = value; }, end, seconds);
    }
    Tween Linear(float end, float seconds) { return To(end, seconds).SetEase(Ease::Linear); }
};

struct Tweening : EngineTest {
    std::function<void()> Note(std::string name) {
        return [this, name] { notes.push_back(name); };
    }

    Dial dial;
    std::vector<std::string> notes;
};

TEST_F(Tweening, StartsFromTheValueAfterItsDelayAndEasesOut) {
    const Task<bool> finished = dial.To(10, 0.2f).SetDelay(0.1f).Finished();
    Engine::Step(0.05f);
    // Set during the delay, so the tween has to start from 2. At 0.2 seconds it is halfway through
    // its run, and the default ease has covered three quarters of the way: 2 + 0.75 * 8 = 8.
    dial.Value = 2;
    Engine::Step(0.15f);
    EXPECT_NEAR(dial.Value, 8, 1e-4);
    EXPECT_FALSE(finished.IsCompleted());
    Engine::Step(0.1f);
    EXPECT_EQ(dial.Value, 10);
    EXPECT_TRUE(finished.Result());
}

TEST_F(Tweening, OnlyScaledTweensStopWithGameTime) {
    Dial world;
    Time::SetTimeScale(0);
    dial.To(1, 0.1f);
    world.To(1, 0.1f).SetScaled();
    Engine::Step(0.1f);
    EXPECT_EQ(dial.Value, 1);
    EXPECT_EQ(world.Value, 0);
}

TEST_F(Tweening, FromJumpsAtOnceAndRelativeCountsFromThere) {
    // From writes 6 without waiting for a step, and SetRelative turns 4 into a distance from
    // there, so the end is 10.
    const Tween tween = dial.Linear(4, 0.2f).From(6).SetRelative();
    EXPECT_EQ(dial.Value, 6);
    Engine::Step(0.1f);
    EXPECT_NEAR(dial.Value, 8, 1e-4);
    Engine::Step(0.1f);
    EXPECT_EQ(dial.Value, 10);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweening, NoDurationAppliesAtOnceUnlessItIsPutOff) {
    EXPECT_TRUE(dial.To(1, 0).Finished().Result());
    // Gives 1 + 2 = 3, so a zero duration must not apply before SetRelative has been taken into
    // account.
    dial.To(2, 0).SetRelative();
    EXPECT_EQ(dial.Value, 3);
    dial.Value = 4;
    Engine::Step(0.01f);
    EXPECT_EQ(dial.Value, 4);

    dial.To(5, 0).SetDelay(0.1f);
    // Inside a sequence the second tween must not apply when it is made, but at its place after
    // the interval.
    Tweens::NewSequence(&dial).AppendInterval(0.2f).Append(dial.To(6, 0));
    EXPECT_EQ(dial.Value, 4);
    Engine::Step(0.1f);
    EXPECT_EQ(dial.Value, 5);
    Engine::Step(0.1f);
    EXPECT_EQ(dial.Value, 6);
}

TEST_F(Tweening, ASequencePlacesItsPiecesAndCompletesThemInOrder) {
    Dial other;
    const Sequence inner = Tweens::NewSequence(&other).Append(other.Linear(1, 0.2f)).AppendCallback(Note("inner"));
    // Join starts inner together with the second dial tween, at 0.1, so it ends at 0.3, which sets
    // the duration and the time of "last". At 0.15 the dial is halfway from 1 to 3 and other has
    // run 0.05 of its 0.2 seconds.
    const Sequence sequence = Tweens::NewSequence(&dial)
                                  .Append(dial.Linear(1, 0.1f))
                                  .Append(dial.Linear(3, 0.1f))
                                  .Join(inner)
                                  .AppendCallback(Note("last"))
                                  .InsertCallback(0.25f, Note("inserted"));
    sequence.OnComplete(Note("complete"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 0.3f);

    Engine::Step(0.15f);
    EXPECT_NEAR(dial.Value, 2, 1e-4);
    EXPECT_NEAR(other.Value, 0.25f, 1e-4);

    // Completing still runs the callbacks ahead in order of time; at 0.3, where two coincide, the
    // nested one comes first.
    Tweens::Kill(&dial, true);
    EXPECT_EQ(dial.Value, 3);
    EXPECT_EQ(other.Value, 1);
    EXPECT_THAT(notes, ElementsAre("inserted", "inner", "last", "complete"));
}

TEST_F(Tweening, LoopsRepeatTheirCallbacksAndCanBePausedAndRestarted) {
    // A pass lasts 0.2 seconds and goes to 1, then 2 further to 3. At 0.25 the second pass has run
    // for 0.05, giving 0.5; at 0.55 the third is halfway from 1 to 3.
    const Tween loop = Tweens::NewSequence(&dial)
                           .Append(dial.Linear(1, 0.1f))
                           .Append(dial.Linear(2, 0.1f).SetRelative())
                           .AppendCallback(Note("pass"))
                           .SetLoops(Tween::Forever);
    Engine::Step(0.25f);
    EXPECT_NEAR(dial.Value, 0.5f, 1e-4);
    Engine::Step(0.3f);
    EXPECT_NEAR(dial.Value, 2, 1e-3);
    EXPECT_THAT(notes, ElementsAre("pass", "pass"));

    loop.Pause();
    Engine::Step(0.02f);
    EXPECT_NEAR(dial.Value, 2, 1e-3);
    loop.Restart();
    EXPECT_EQ(dial.Value, 0);
    // The yoyo below starts from the dial's value, so completing an endless loop has to leave it
    // at 0.
    loop.Kill(true);

    dial.Linear(1, 0.1f).SetLoops(2, LoopType::Yoyo);
    Engine::Step(0.125f);
    EXPECT_NEAR(dial.Value, 0.75f, 1e-4);
    Engine::Step(0.1f);
    EXPECT_EQ(dial.Value, 0);
}

TEST_F(Tweening, AKilledOrOrphanedTweenResumesItsAwaiterWithoutCompleting) {
    auto doomed = std::make_unique<Dial>();
    const Task<bool> killed = dial.To(1, 0.1f).OnComplete(Note("killed")).Finished();
    const Task<bool> orphaned = doomed->To(1, 0.1f).OnComplete(Note("orphaned")).Pause().Finished();

    Tweens::Kill(&dial);
    doomed.reset();
    Engine::Step(0.2f);
    EXPECT_FALSE(killed.Result());
    EXPECT_FALSE(orphaned.Result());
    EXPECT_EQ(dial.Value, 0);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Tweening, ACallbackMayDestroyTheTargetOrStartAnotherTween) {
    auto doomed = std::make_unique<Dial>();
    // The callback must not run while the chain is built, as the later Append still uses doomed.
    Tweens::NewSequence(doomed.get())
        .AppendCallback([&] {
            doomed.reset();
            dial.To(1, 0.1f);
        })
        .Append(doomed->To(1, 0.1f))
        .AppendCallback(Note("too late"));
    Engine::Step(0.2f);
    // The tween started during the step takes none of that step's time, or it would be done
    // already.
    EXPECT_EQ(dial.Value, 0);
    Engine::Step(0.1f);
    EXPECT_EQ(dial.Value, 1);
    EXPECT_TRUE(notes.empty());
}

TEST_F(Tweening, APunchSwingsBothWaysAndEndsWhereItBegan) {
    dial.Value = 1;
    Tweens::Punch(
        &dial, [&] { return dial.Value; }, [&](const TweenValue& value) { dial.Value = value.As<float>(); }, 0.2, 0.4f);
    float highest = 1, lowest = 1;
    for (int i = 0; i < 40; ++i) {
        Engine::Step(0.01f);
        highest = std::max(highest, dial.Value);
        lowest = std::min(lowest, dial.Value);
    }
    EXPECT_NEAR(highest, 1.2f, 0.01f);
    EXPECT_LT(lowest, 0.9f);
    EXPECT_EQ(dial.Value, 1);
}

TEST_F(Tweening, AnObjectsAxesMoveApartAndAShakeLeavesNoTrace) {
    const Ref<WorldObject> object = &WorldObject::Create("Badge");
    object->SetLocalRotation(5);
    Tweens::MoveX(object, 4, 0.1f);
    Tweens::MoveY(object, 6, 0.2f);
    Tweens::Scale(object, 2, 0.2f).From(0);
    Tweens::ShakeRotation(object, 20, 0.2f);
    Step(3);
    EXPECT_GT(object->LocalRotation(), 10);

    // Each move keeps to its own axis up to the end, while the shake has to give back the exact
    // rotation it began with.
    Tweens::Complete(object);
    EXPECT_EQ(object->LocalPosition(), Vec2(4, 6));
    EXPECT_EQ(object->LocalScale(), Vec2(2, 2));
    EXPECT_EQ(object->LocalRotation(), 5);

    object->DestroyImmediate();
    EXPECT_THROW(Tweens::Scale(object, 1, 1), MissingReferenceException);
}

} // namespace
} // namespace pw
