/*
 * Checks that going back in time, or ahead of it, does not change the game. Replays start from a
 * recorded tick and run up to the present; look-ahead runs past the present and must put things
 * back afterwards. Both are queued, and the next Step carries them out. Random flights on a busy
 * hole look for differences in bulk, a hash over a long run pins down exact play, and the Rollback
 * tests take up single rules with two birds.
 */
#include "Tests/Gameplay/Bird/BirdTest.h"

#include "Platform/Assets/Assets.h"
#include "Tools/Headless/RandomPilot.h"

namespace pw {
namespace {

using enum TickRecordComparisonResult;

// Two values that encode alike are the same to the bit, which is stricter than IsEqualToRecord.
template <class T>
Bytes Encode(const T& value) {
    ByteWriter writer;
    writer.Write(value);
    return writer.Take();
}

/// The record as a guest would get it.
SkimmoGameTickRecord AsSent(const SkimmoGameTickRecord& record) {
    const Bytes bytes = Encode(record);
    return ByteReader(bytes).Read<SkimmoGameTickRecord>();
}

/// Eight birds flying at random about the hole that has every kind of node.
class RandomFlights : public EngineTest {
protected:
    static constexpr int Window = 30;
    static constexpr int Cases = 2000;

    // Notes what the birds run into, so that the test can show that its flights came across each
    // kind of node and did not pass by missing them.
    RandomFlights() {
        for (std::size_t index = 0; index < Host.BirdCount(); ++index) {
            SkimmoNetworkBird& bird = Host.Bird(index);
            bird.BirdWasKilledEvent.Subscribe(this, [this](DeathCause cause, int) { _met.emplace(ToString(cause)); });
            bird.BirdTraversedPortalEvent.Subscribe(this, [this] { _met.emplace("portal"); });
            bird.BirdEnteredCupEvent.Subscribe(this, [this] { _met.emplace("cup"); });
            bird.BirdStuckChangedEvent.Subscribe(this, [this](bool isStuck) { _met.emplace(isStuck ? "sticky" : ""); });
            Game.SkimmoPostPhysicsEvent.Subscribe(this, [this, &bird] {
                if (bird.IsOnGreen() || bird.IsInGravityField())
                    _met.emplace(bird.IsOnGreen() ? "green" : "field");
            });
        }
    }

    /// Flies a window straight, has `playAgain` bring the world to the end of it another way, and compares.
    void ExpectNearlyAllToMatch(const std::function<SkimmoGameTickRecord(int startTick)>& playAgain) {
        std::vector<std::string> mismatches;
        for (int attempt = 0; attempt < Cases; ++attempt) {
            _pilot.RelaunchFinishedBirds();
            // Read before the flight, so that playAgain gets the tick from which the window can be
            // flown once more.
            const int start = Host.Tick();
            _pilot.Fly(Window);
            const SkimmoGameTickRecord straight = Host.Record();
            const SkimmoGameTickRecord again = playAgain(start);
            // Compares with the tolerance that decides about replays in the game, not byte by
            // byte.
            if (again.IsEqualToRecord(straight) != RECORDS_MATCH)
                mismatches.push_back(FirstDifference(straight, again));
        }
        RecordProperty("mismatches", static_cast<int>(mismatches.size()));
        // 2000 / 1000 leaves room for 2 mismatches.
        EXPECT_LE(std::ssize(mismatches), Cases / 1000) << fmt::to_string(fmt::join(mismatches, "\n"));
        for (const char* thing : {"WATER", "ACID", "LASER", "KILLSAW", "portal", "cup", "sticky", "green", "field"})
            EXPECT_TRUE(_met.contains(thing)) << "No bird met: " << thing;
    }

    // Keep this order: Game and the pilot are set up from Host. The history holds two windows, so
    // the start of the last one is still there when a replay asks for it.
    HeadlessHost Host{LoadHole(Assets::Path("Courses/Busiest.hole")), {.Birds = 8, .HistoryLength = 2 * Window}};
    SkimmoNetworkGameManager& Game = Host.Game();

private:
    static std::string FirstDifference(const SkimmoGameTickRecord& straight, const SkimmoGameTickRecord& again) {
        for (const SkimmoBirdTickRecord& bird : straight.skimmoBirdTickRecords) {
            const SkimmoBirdTickRecord* other = again.GetBirdTickRecordForBirdId(bird.NetworkId);
            if (other && bird.IsEqualToRecord(*other) != RECORDS_MATCH)
                return fmt::format("tick {}\n  {}\n  {}", straight.tick, bird.ToString(), other->ToString());
        }
        // Reached when no bird that is in both records differs, for instance because the second
        // record came out empty.
        return "no record";
    }

    RandomPilot _pilot{Host, 7};
    std::set<std::string> _met;
};

TEST_F(RandomFlights, AReplayFromARecordMatchesTheStraightRun) {
    SkimmoGameTickRecord replayed;
    // The step that runs the replay also plays a new tick, so the host's own record would be one
    // tick too far on. This event hands over the record at the end of the replay.
    Game.SimulationCompleteEvent.Subscribe(this, [&](const SkimmoGameTickRecord& record) { replayed = record; });
    ExpectNearlyAllToMatch([&](int start) {
        Game.QueueResimulation(start);
        Host.Step();
        return replayed;
    });
}

TEST_F(RandomFlights, LookAheadsLeaveNoTrace) {
    // Puts into one string what a look-ahead could disturb: the birds' records with their last
    // good positions, the inputs and the newest tick in the history. The fixed tick -1 keeps the
    // time itself out of the comparison. Inputs before the oldest unverified tick are left out, so
    // losing them does not count as a trace.
    const auto everything = [&] {
        std::string state;
        for (const SkimmoBirdTickRecord& record : Game.CreateTickRecord(-1).skimmoBirdTickRecords)
            state += fmt::format("{} {}", fmt::join(Encode(record), ""), record.Memory->LastGoodPosition.ToString());
        for (SkimmoNetworkBird* bird : Game.Birds()) {
            for (const FlapInput& input : bird->InputQueue().Inputs())
                state += input.tick >= Game.OldestUnverifiedTick() ? input.ToString() : "";
        }
        return state + std::to_string(Game.TickRecords().back().tick);
    };
    std::string before;
    int traces = 0;
    Game.SimulationStartingEvent.Subscribe(this, [&] { before = everything(); });
    // Compared at the end of the look-ahead itself, before the present tick moves the birds on.
    Game.SimulationCompleteEvent.Subscribe(this, [&] { traces += everything() != before; });

    ExpectNearlyAllToMatch([&](int start) {
        // The second run is played as the present, in which a death costs its stroke only once.
        const SkimmoGameTickRecord straight = Host.Record();
        // The straight record has to be taken before this, which winds the host back.
        Game.ResetToTick(start);
        // Twice 15 ticks lead to the end of the same window, while each look-ahead reaches 30
        // ticks past where it starts.
        for (int part = 0; part < 2; ++part) {
            Game.QueuePredictiveSimulation(Host.Tick() + Window);
            Host.Step(Window / 2);
        }
        SkimmoGameTickRecord again = Host.Record();
        for (SkimmoBirdTickRecord& bird : again.skimmoBirdTickRecords) {
            // Looking at DEAD is enough: a bird stays dead for 60 ticks, so one that died within
            // these 30 is still dead at their end.
            if (HasAny(bird.GameStateFlags, GameState::DEAD))
                bird.FlapCount = straight.GetBirdTickRecordForBirdId(bird.NetworkId)->FlapCount;
        }
        return again;
    });
    EXPECT_EQ(traces, 0);
}

/// Folds bytes into a running FNV-1a hash.
std::uint64_t Folded(std::uint64_t hash, const Bytes& bytes) {
    // The order, first the xor and then the multiplication, makes it the 1a form. The product
    // wraps at 64 bits, which is well defined for unsigned numbers.
    for (const auto byte : bytes)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * 0x100000001b3u;
    return hash;
}

/// Every record of a long run on the hole that has every kind of node, with a replay of the last second every so
/// often, as it went on the build that this number was taken from. Any change to what a tick does, however small,
/// moves it: a cheaper tick must play exactly as the old one did.
class LongRun : public EngineTest {};

TEST_F(LongRun, ALongRunOfEightRandomBirdsPlaysExactlyAsItAlwaysHas) {
    constexpr int Replay = 60;
    HeadlessHost host(LoadHole(Assets::Path("Courses/Busiest.hole")), {.Birds = 8, .HistoryLength = 2 * Replay});
    RandomPilot pilot(host, 3);
    // Two hashes, so that a failure tells whether the present play, the replays or both have
    // changed.
    std::uint64_t played = 0xcbf29ce484222325u, replayed = played;
    host.Game().SimulationCompleteEvent.Subscribe(
        this, [&](const SkimmoGameTickRecord& record) { replayed = Folded(replayed, Encode(record)); });

    for (int second = 0; second < 20; ++second) {
        pilot.RelaunchFinishedBirds();
        for (int tick = 0; tick < Replay; ++tick) {
            // One tick at a time, so that the record of each goes into the hash and not just that
            // of the sixtieth.
            pilot.Fly(1);
            played = Folded(played, Encode(host.Record()));
        }
        // Goes back over the 60 ticks just flown; the history of 120 still holds their start. The
        // step then plays one more tick, so a round folds 61 records into the first hash.
        host.Game().QueueResimulation(host.Tick() - Replay);
        host.Step();
        played = Folded(played, Encode(host.Record()));
    }
    EXPECT_EQ(fmt::format("{:016x} {:016x}", played, replayed), "ff1c0a680b2c7696 d94279f09a47dff9");
}

using RestoredFlights = BirdTest;

// The search for a hole's way flies on from saved moments again and again, and takes a flight flown twice for the
// same: the second must end where the first did, to the bit.
TEST_F(RestoredFlights, AFlightFlownAgainFromASavedMomentEndsExactlyWhereTheFirstDid) {
    Start("acid 100..120");
    Host().Launch({60, 2});
    Host().Step(90);
    const auto landed = Host().Save();
    // Into the acid, and back where it last landed.
    const auto fly = [&] {
        // Also takes back the stroke of the flight before, so both flights start from the same
        // count.
        Host().Restore(landed);
        Host().Launch({110, 3}, {2, 0});
        // Covers the fall, the 60 ticks dead and the return to the place of the last landing.
        HoldFor(NONE_DOWN, 120);
        return Encode(Host().Record());
    };
    const Bytes first = fly();
    // The stroke for the death, and with it the proof that the bird did fall into the acid.
    EXPECT_EQ(Bird().FlapCount(), 1);
    EXPECT_EQ(fly(), first);
}

// Two birds on the tee, one to act and one to compare with or to leave alone, and a history far
// longer than the stretches played here.
class Rollback : public BirdTest {
protected:
    Rollback() { Start("acid 100..120", {.Birds = 2, .HistoryLength = 1000}); }
};

TEST_F(Rollback, ALookAheadReportsTheBirdsPathAndRaisesNothingOfWhatItSaw) {
    const int& flaps = Count(Bird().BirdFlappedEvent);
    const int& deaths = Count(Bird().BirdWasKilledEvent);
    const int& flagChanges = Count(Bird().BirdStateFlagChangedEvent);
    const int& targets = Count(Game().PredictionCompleteEvent);
    Host().Launch({110, 2});
    // Read after the launch, which may change flags itself.
    const int flagChangesBefore = flagChanges;
    SkimmoBirdTickRecord foreseen;
    std::size_t bumps = 0;
    Bird().BirdSimulationCompleteEvent.Subscribe(this, [&](int, const auto& record, const auto& collisions) {
        foreseen = record;
        bumps = collisions.size();
    });

    // A press and its release that still lie ahead, so the look-ahead has to play them from the
    // queue.
    Bird().InputQueue().Add({Host().Tick() + 2, 1, NONE_DOWN, RIGHT_DOWN});
    Bird().InputQueue().Add({Host().Tick() + 3, 2, RIGHT_DOWN, NONE_DOWN});
    // One target is asked for through the bird and a nearer one through the game. A single step
    // serves both, hence two completions below.
    Bird().QueuePredictiveSimulation(Host().Tick() + 100);
    Game().QueuePredictiveSimulation(Host().Tick() + 5);
    // Not in any record yet, and not to be lost.
    Host().Bird(1).SetStateFlag(INVULNERABLE);
    Host().Step();

    EXPECT_EQ(foreseen.GameStateFlags, DEAD);
    EXPECT_EQ(bumps, 1u);
    EXPECT_EQ(targets, 2);
    // The sum can stay the same only if no flap, no death and no new flag change was announced.
    EXPECT_EQ(flaps + deaths + flagChanges, flagChangesBefore);
    EXPECT_TRUE(Host().Bird(1).IsStateFlagSet(INVULNERABLE));
    // One tick is played already, so 99 more reach the tick that was foreseen, and the real flight
    // must end on exactly that spot.
    Host().Step(99);
    EXPECT_EQ(Position(), foreseen.Position.WorldPosition);
}

TEST_F(Rollback, AFailureDuringALookAheadIsContained) {
    Host().Launch({50, 50});
    Game().SkimmoPostPhysicsEvent.Subscribe(this, [&](int tick) {
        // In normal play the tick is the present one, so the condition holds only while a
        // look-ahead is five ticks out.
        if (tick == Game().PresentTick() + 5)
            throw Exception("broken node");
    });
    Game().QueuePredictiveSimulation(Host().Tick() + 20);
    Host().Step();
    EXPECT_FALSE(Game().PredictionInProgress());
    // The bird is back in the present and has played its one tick, not left where the look-ahead
    // broke off.
    EXPECT_NEAR(Position().Y, 50, 0.01f);
    EXPECT_EQ(TakeLog("during client-side prediction") + TakeLog("broken node") + TakeLog("just simulated to"), 3);
}

TEST_F(Rollback, AnInputThatArrivesLateIsReplayedFromItsTick) {
    const int tick = Host().Tick() + 1;
    HoldFor(RIGHT_DOWN, 20);
    Host().Bird(1).InputQueue().Add({tick, 1, NONE_DOWN, RIGHT_DOWN});
    // Starts from the record before the input's tick, as a replay plays the ticks after its start.
    // From the tick itself the flap would be missed.
    Game().QueueResimulation(tick - 1);
    Host().Step();
    // Both birds started on the tee and now have the same press at the same tick, so they must be
    // in the same place.
    EXPECT_EQ(Host().Bird(1).BirdRigidBody().Position(), Position());
}

TEST_F(Rollback, AReplayedDeathCountsOnceEvenIfTheFlapBeforeItCameInTheSameTick) {
    const int& deaths = Count(Bird().BirdWasKilledEvent);
    const int start = Host().Tick();
    Game().SkimmoPostPhysicsEvent.Subscribe(this, [&](int tick) {
        // Holds again when the replay passes this tick, so the bird is killed twice in the same
        // moment.
        if (tick == start + 1)
            Bird().TryKillBird(DeathCause::KILLSAW);
    });
    HoldFor(RIGHT_DOWN, 10);
    Game().QueueResimulation(start);
    Host().Step();
    // One for the flap and one for the death; the replay adds to neither.
    EXPECT_EQ(Bird().FlapCount(), 2);
    EXPECT_EQ(deaths, 1);
}

TEST_F(Rollback, AServerRecordThatDiffersIsAdoptedAtTheNextTickAndPrunesTheHistory) {
    const int& catchUps = Count(Game().SimulationStartingEvent);
    Host().Step(100);
    // This record agrees, so it just moves the verified point forward and starts no replay.
    Game().EvaluateServerTickRecord(AsSent(*Game().GetTickRecord(Host().Tick() - 50)));
    EXPECT_EQ(Game().OldestUnverifiedTick(), Host().Tick() - 50);
    Host().Step();
    EXPECT_EQ(catchUps, 0);

    SkimmoGameTickRecord server = AsSent(*Game().GetTickRecord(Host().Tick() - 9));
    // Without ON_TEE the bird is free to fly on from the position given next.
    server.skimmoBirdTickRecords[0].GameStateFlags = ACTIVE;
    server.skimmoBirdTickRecords[0].Position = SkimmoBirdPosition::Free({50, 50}, ControlDirection::LEFT, {4, 0});
    Game().EvaluateServerTickRecord(server);
    EXPECT_EQ(std::ssize(Game().TickRecords()), Game().MaximumRendererBufferTicks() + 1);
    // Asks for a start older than the server's record. It must not win, or the replay would set
    // out from before the correction.
    Game().QueueResimulation(Host().Tick() - 20);
    Host().Step();
    EXPECT_EQ(catchUps, 1);
    // Nine ticks to catch up and one new one, at a velocity of 4 and 0.1 a tick, make 50 + 1.
    EXPECT_NEAR(Position().X, 51, 1e-3);

    // A tick that has been pruned can no longer be compared, so the record is logged and set
    // aside.
    server.tick = 1;
    Game().EvaluateServerTickRecord(server);
    EXPECT_EQ(TakeLog("Failed to find matching TickRecord for Tick:1."), 1);
}

TEST_F(Rollback, AFlapThatTheServerLacksIsToleratedForHalfASecond) {
    const SkimmoGameTickRecord onTee = AsSent(Host().Record());
    // Claims, in a record for the current tick, that the birds are still on the tee, then plays
    // one more tick in which a correction would show.
    const auto serverSaysOnTeeAfter = [&](int ticks) {
        Host().Step(ticks);
        Game().EvaluateServerTickRecord({Host().Tick(), onTee.skimmoBirdTickRecords});
        Host().Step();
        return Bird().FlapCount();
    };
    Host().Hold(RIGHT_DOWN);
    // Counted from the press, the three records are for ticks 5, 34 and 35. The second comes 29
    // ticks after the first that lacked the flap and is still tolerated; the third comes 30 ticks
    // after it, half a second, and is adopted.
    EXPECT_EQ(serverSaysOnTeeAfter(5), 1);
    EXPECT_EQ(serverSaysOnTeeAfter(28), 1);
    EXPECT_EQ(serverSaysOnTeeAfter(0), 0);
    EXPECT_EQ(Position(), onTee.skimmoBirdTickRecords[0].Position.WorldPosition);
}

} // namespace
} // namespace pw
