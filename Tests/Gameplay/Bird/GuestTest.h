#pragma once

#include "Platform/Core/Application.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Tests/Gameplay/Bird/BirdTest.h"
#include "Tests/Gameplay/Bird/ScriptedGuests.h"

namespace pw {

/// Records what a host sends frame by frame, then plays it to a real guest, some frames late.
class GuestTest : public BirdTest {
protected:
    static constexpr int KickOff = 200;
    static constexpr int LastTick = 500;
    static constexpr int LagFrames = 6;

    /// A step of a script: on the host or the guest, right after that tick.
    using Script = std::map<int, std::function<void()>>;

    GuestTest() {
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

    /// What the host sent from the one tick on arrives only with what it sent at the other.
    void HoldUp(int firstTick, int lastTick) {
        const auto late = _frames.end() - (LastTick - lastTick);
        for (int early = 1; early <= lastTick - firstTick; ++early) {
            const std::vector<Bytes> packets = std::exchange(late[-early], {});
            late->insert(late->begin(), packets.begin(), packets.end());
        }
    }

    void PlayToGuest(const Script& script = {}, const QString& avatar = {}) {
        const auto wire = std::make_shared<ScriptedGuests>();
        _guest = &Instantiate<NetworkManager>("HeadlessHost");
        Peer().setProperty("avatarTemplate", avatar);
        _guest->SetTransport(wire);
        ASSERT_TRUE(_guest->StartClient());
        Follow(script, GuestRecords);
        // The welcome takes the lag too, so the guest measures it and leads by as much.
        Step(LagFrames);
        for (const std::vector<Bytes>& frame : _frames) {
            for (const Bytes& packet : frame)
                wire->Deliver(packet);
            Step();
        }
    }

    /// Ends the guest, so that the recording can be played to another.
    void StopGuest() {
        _guest->Shutdown();
        Step();
        _guest->Object().Destroy();
        Step();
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
    Ref<NetworkManager> _guest;
};

} // namespace pw
