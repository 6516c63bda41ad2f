#include "Tests/Gameplay/Bird/BirdTest.h"

#include "Platform/Core/Application.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"
#include "Tests/Gameplay/Bird/ScriptedGuests.h"

namespace pw {
namespace {

/// Records what a host sends frame by frame, then plays it to a real guest, some frames late.
class Guest : public BirdTest {
protected:
    static constexpr int KickOff = 200;
    static constexpr int LastTick = 500;
    static constexpr int LagFrames = 6;

    /// A step of a script: on the host or the guest, right after that tick.
    using Script = std::map<int, std::function<void()>>;

    Guest() {
        Await(LevelDatabase::Initialize());
        // The match rules' part.
        NetworkGameManager::KickOffPlayEvent.Subscribe(this, [] {
            for (SkimmoNetworkBird* bird : Peer().Birds())
                bird->SetStateFlag(ACTIVE);
        });
    }

    static SkimmoNetworkGameManager& Peer() { return *SkimmoNetworkGameManager::Singleton(); }
    static SkimmoNetworkBird& HostsBird() { return *Peer().Birds().at(0); }
    static SkimmoNetworkBird& GuestsBird() { return *Peer().Birds().at(1); }

    static auto Press(SkimmoNetworkBird& (*bird)(), bool isDown = true) {
        return [=] { bird().PlayerInputReceived(ControlDirection::RIGHT, isDown); };
    }

    void RecordHost(const Script& script) {
        Start({}, {.GuestTransport = Wire});
        Wire->Imitate(*Game().Network());
        Game().LoadLevel("Courses/Meadow/FirstFlight/01");
        Step(5);
        Wire->Join(R"({"id":"guest"})");
        Step();
        Game().SetKickOffPlayTick(KickOff);
        Follow(script, HostRecords);
        while (Game().PresentTick() < LastTick) {
            _frames.push_back(Wire->TakePackets());
            Step();
        }
        Stop();
    }

    void PlayToGuest(const Script& script = {}) {
        const auto wire = std::make_shared<ScriptedGuests>();
        auto& network = Instantiate<NetworkManager>("HeadlessHost");
        network.SetTransport(wire);
        ASSERT_TRUE(network.StartClient());
        Follow(script, GuestRecords);
        // The welcome takes the lag too, so the guest measures it and leads by as much.
        Step(LagFrames);
        for (const std::vector<Bytes>& frame : _frames) {
            for (const Bytes& packet : frame)
                wire->Deliver(packet);
            Step();
        }
    }

    /// The first and last tick at which the guest, as it went along, had that bird with these flags, and the count.
    std::array<int, 3> GuestSaw(GameState flags, std::size_t bird = 0) const {
        std::array<int, 3> span{};
        for (const auto& [tick, record] : GuestRecords) {
            if (tick >= KickOff && HasAll(record.skimmoBirdTickRecords.at(bird).GameStateFlags, flags))
                span = {span[2] == 0 ? tick : span[0], tick, span[2] + 1};
        }
        return span;
    }

    bool AgreeAt(int tick) const {
        return GuestRecords.at(tick).IsEqualToRecord(HostRecords.at(tick)) == TickRecordComparisonResult::RECORDS_MATCH;
    }

    const std::shared_ptr<ScriptedGuests> Wire = std::make_shared<ScriptedGuests>();
    /// Each tick as it was first played.
    std::map<int, SkimmoGameTickRecord> HostRecords, GuestRecords;

private:
    void Follow(const Script& script, std::map<int, SkimmoGameTickRecord>& records) {
        Peer().SkimmoPostPhysicsEvent.Subscribe(this, [&records](int tick) {
            if (Peer().IsSimulatingPresent())
                records[tick] = Peer().CreateTickRecord(tick);
        });
        Application::FrameEnded.Unsubscribe(this);
        Application::FrameEnded.Subscribe(this, [pending = script]() mutable {
            while (!pending.empty() && SkimmoNetworkGameManager::Singleton() &&
                   pending.begin()->first <= Peer().PresentTick())
                pending.extract(pending.begin()).mapped()();
        });
    }

    std::vector<std::vector<Bytes>> _frames;
};

TEST_F(Guest, ReplaysAFlapOnTheFirstTickOfPlayWithoutLosingTheKickOff) {
    RecordHost({{KickOff, Press(HostsBird)}});
    PlayToGuest();
    EXPECT_FALSE(AgreeAt(KickOff + 1));
    EXPECT_TRUE(AgreeAt(KickOff + 16));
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
    replays[KickOff] = [&] { deaths = &Count(HostsBird().BirdWasKilledEvent); };
    PlayToGuest(replays);

    const auto [diedAt, lastDead, ticksDead] = GuestSaw(DEAD);
    EXPECT_LT(diedAt, Death + 16);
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
    EXPECT_EQ(GuestsBird().FlapCount(), 2);
}

} // namespace
} // namespace pw
