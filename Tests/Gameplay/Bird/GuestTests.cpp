/*
 * Plays a recording of a scripted host to a real guest and compares what the guest first showed at
 * a tick with what the host had. A script step runs after its tick, so a press at 200 works from
 * tick 201. A mismatch soon after an event and a match some ticks later show together that the
 * guest guessed, was corrected and replayed. RecordHost has to come before PlayToGuest, and
 * StopGuest before the recording is played again.
 */
#include "Tests/Gameplay/Bird/GuestTest.h"

#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::IsEmpty;
using Guest = GuestTest;

// Bytes compare exactly, where IsEqualToRecord lets a small difference in position pass.
Bytes Encode(const SkimmoGameTickRecord& record) {
    ByteWriter writer;
    writer.Write(record);
    return writer.Take();
}

TEST_F(Guest, ReplaysAFlapOnTheFirstTickOfPlayWithoutLosingTheKickOff) {
    RecordHost({{KickOff, Press(HostsBird)}});
    PlayToGuest();
    // The guest plays tick 201 before word of the press reaches it, so its first version of that
    // tick lacks the flap.
    EXPECT_FALSE(AgreeAt(KickOff + 1));
    EXPECT_TRUE(AgreeAt(KickOff + 16));
    // A count as long as the span means no gap: the replay that brings in the flap must not undo
    // the kick-off.
    const auto [first, last, count] = GuestSaw(ACTIVE, 1);
    EXPECT_EQ(first, KickOff + 1);
    EXPECT_EQ(count, last - first + 1);
}

TEST_F(Guest, KeepsABirdDeadUntilItsRespawnAndFinishedForGoodThroughAnyReplay) {
    constexpr int Death = KickOff + 42, Finish = KickOff + 192;
    RecordHost({{KickOff + 20, Press(HostsBird)},
                {Death, [] { HostsBird().TryKillBird(DeathCause::LASER); }},
                {Finish, [] { GoalCupNode::CupTriggeredEvent.Raise(HostsBird().NetworkObjectId(), false); }}});
    Script replays;
    for (int tick = KickOff; tick < LastTick; ++tick)
        replays[tick] = [tick] { Peer().QueueResimulation(tick - 5); };
    const int* deaths = nullptr;
    // Takes the place of the replay at 200. HostsBird() looks the bird up when called, so the
    // counter has to wait for a step that runs while the guest has its birds.
    replays[KickOff] = [&] { deaths = &Count(HostsBird().BirdWasKilledEvent); };
    PlayToGuest(replays);

    const auto [diedAt, lastDead, ticksDead] = GuestSaw(DEAD);
    EXPECT_LT(diedAt, Death + 16);
    // The 60 ticks run from the host's tick 242, not from the later one at which the guest heard
    // of the death.
    EXPECT_EQ(lastDead, Death + 60);
    EXPECT_EQ(ticksDead, lastDead - diedAt + 1);
    EXPECT_EQ(*deaths, 1);
    EXPECT_EQ(GuestRecords.at(diedAt).skimmoBirdTickRecords[0].Position,
              HostRecords.at(Death).skimmoBirdTickRecords[0].Position);

    const auto [finishedAt, lastFinished, ticksFinished] = GuestSaw(FINISHED);
    EXPECT_LT(finishedAt, Finish + 16);
    EXPECT_EQ(ticksFinished, lastFinished - finishedAt + 1);
    EXPECT_TRUE(AgreeAt(LastTick - 10));
}

TEST_F(Guest, FollowsTheServerWhenItMovesOrDropsAnInput) {
    const auto arrive = [this](FlapInput input) { return [=, this] { Wire->Call(1, GuestsBird(), 0, input); }; };
    // The key is the tick after which the call arrives, the first number in the braces the tick it
    // is meant for. The press for 273 comes after 275 and is moved to 276; the one for 301 comes
    // after 310, too late, and is dropped.
    RecordHost({{220, arrive({241, 0, NONE_DOWN, RIGHT_DOWN})},
                {245, arrive({243, 1, RIGHT_DOWN, NONE_DOWN})},
                {275, arrive({273, 2, NONE_DOWN, RIGHT_DOWN})},
                {280, arrive({283, 3, RIGHT_DOWN, NONE_DOWN})},
                {310, arrive({301, 4, NONE_DOWN, RIGHT_DOWN})}});
    PlayToGuest({{240, Press(GuestsBird)},
                 {242, Press(GuestsBird, false)},
                 {272, Press(GuestsBird)},
                 {282, Press(GuestsBird, false)},
                 {300, Press(GuestsBird)}});

    // Each time before the server's next record could have set it right.
    EXPECT_FALSE(AgreeAt(277));
    EXPECT_TRUE(AgreeAt(299));
    EXPECT_FALSE(AgreeAt(305));
    EXPECT_TRUE(AgreeAt(329));
    // The presses for 241 and 273 count, the dropped one for 301 does not.
    EXPECT_EQ(GuestsBird().FlapCount(), 2);
}

TEST_F(Guest, ALookAheadInTheFrameOfTheCupCallLeavesNoTrace) {
    // In mid-air, so that a bird that is left held in place differs at once from one that falls for a tick.
    RecordHost({{KickOff + 20, Press(HostsBird)},
                {KickOff + 40, [] { GoalCupNode::CupTriggeredEvent.Raise(HostsBird().NetworkObjectId(), false); }}});
    PlayToGuest();
    // Emptied because the second run records into the same map.
    const std::map<int, SkimmoGameTickRecord> straight = std::exchange(GuestRecords, {});
    StopGuest();

    int lookAheads = 0;
    PlayToGuest({{KickOff, [&] {
                      HostsBird().BirdEnteredCupEvent.Subscribe(this, [&] {
                          Peer().QueuePredictiveSimulation(Peer().PresentTick() + 8);
                          ++lookAheads;
                      });
                  }}});

    EXPECT_EQ(lookAheads, 1);
    ASSERT_EQ(GuestRecords.size(), straight.size());
    std::vector<int> differing;
    for (const auto& [tick, record] : straight) {
        if (Encode(GuestRecords.at(tick)) != Encode(record))
            differing.push_back(tick);
    }
    // The streamed part is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_THAT(differing, IsEmpty()) << straight.at(differing.front()).ToString() << "\n"
                                      << GuestRecords.at(differing.front()).ToString();
}

} // namespace
} // namespace pw
