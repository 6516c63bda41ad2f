/*
 * Measures how many bytes a second a full match sends down to one guest. A headless host plays in
 * this process with seven light guests, which speak its message format over relay connections.
 * Each frame, Match::Play schedules the presses, lets the guests poll and send, then steps the
 * engine, all on one thread at real speed. The first guest's connection runs through a proxy,
 * whose count is read after a warm-up and again at the end.
 */
#include "Platform/Assets/Assets.h"
#include "Platform/Net/Session/NetworkSession.h"
#include "Platform/Scene/Engine.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tests/RelaySupport/RelayPlayer.h"
#include "Tests/ServerSupport/TestServer.h"
#include "Tests/Support/UdpProxy.h"
#include "Tools/Headless/HeadlessHost.h"

#include <benchmark/benchmark.h>

#include <list>

namespace pw {
namespace {

constexpr int Players = 8;
constexpr int FrameRate = 60;
constexpr int WarmUpSeconds = 3;
constexpr int MeasuredSeconds = 10;
/// No two players' presses or releases share a frame, which would save a datagram.
constexpr int FramesBetweenPlayers = 7;
// The eight presses fall on frames 0, 7, up to 49 of a second and the releases on 10, 17, up to
// 59, so none coincide and each release stays within its second.
constexpr int FramesHeld = 10;
constexpr int LeadTicks = 12;

/// Says to the host what a guest's game would, since a process has room for only one game.
class Guest {
public:
    Guest(const RelayPass& pass, std::string accountId) : _line(pass), _accountId(std::move(accountId)) {
        _line.Connect();
    }

    const std::string& AccountId() const { return _accountId; }

    void Update(int frame) {
        while (const auto event = _line.Poll()) {
            if (event->Type == TransportEventType::Connect)
                SayHello(event->Peer);
        }
        // Pings wait for the first press, which sets the bird. The time sent is in milliseconds
        // since Play began, so frame 90 gives 1500.
        if (_bird && frame % (FrameRate / 2) == 0)
            Say(StartMessage(MessageType::Ping, frame * 1000u / FrameRate), Delivery::Unreliable);
        _line.Flush();
    }

    void Press(SkimmoNetworkBird& bird, int tick, FlapInput::State buttons) {
        _bird = &bird;
        ByteWriter call = StartMessage(MessageType::Call);
        Replicator::WriteAddress(call, bird, bird.PlayerInputServerRpc);
        // Carries the buttons before and after the change: a first press has id 1 and goes from
        // none to the button, its release has id 2 and goes back to none.
        call.Write(FlapInput{tick, ++_lastInputId, std::exchange(_buttons, buttons), buttons});
        Say(call);
    }

private:
    void SayHello(PeerId host) {
        _host = host;
        const std::string payload = DumpJson({{"id", _accountId}});
        ByteWriter hello = StartMessage(MessageType::Hello);
        hello.WriteFixed(NetworkSession::Fingerprint(*NetworkManager::Singleton()));
        hello.WriteBlock(Bytes(payload.begin(), payload.end()));
        Say(hello);
    }

    void Say(const ByteWriter& message, Delivery delivery = Delivery::Reliable) {
        ByteWriter packet;
        packet.WriteBlock(message.Data());
        _line.Send(_host, packet.Data(), delivery);
    }

    RelayTransport _line;
    std::string _accountId;
    PeerId _host = 0;
    Ref<SkimmoNetworkBird> _bird;
    FlapInput::State _buttons = FlapInput::State::NONE_DOWN;
    int _lastInputId = 0;
};

/// A real host and seven guests on the busiest hole, through the real relay.
class Match {
public:
    Match() {
        for (int guest = 1; guest < Players; ++guest) {
            RelayPlayer player(_server.Url());
            RelayPass pass = player.Join(_lobby.Code);
            // Only this guest goes through the proxy, so the count is one guest's share.
            if (guest == 1)
                pass.Port = _meter.Port();
            _guests.emplace_back(pass, player.AccountId);
        }
    }

    void Play(int seconds) {
        auto next = std::chrono::steady_clock::now();
        for (int frame = 0; frame < seconds * FrameRate; ++frame) {
            Flap(frame);
            for (Guest& guest : _guests)
                guest.Update(frame);
            Engine::Step(1.0f / FrameRate);
            // The deadline moves by a fixed step, so shorter waits make up for a slow frame.
            std::this_thread::sleep_until(next += std::chrono::nanoseconds(std::chrono::seconds(1)) / FrameRate);
        }
    }

    std::size_t PayloadToOneGuest() const { return _meter.PayloadBytesToGuests(); }
    int FewestFlaps() const {
        const std::vector<SkimmoNetworkBird*> birds = _host.Game().Birds();
        // Zero also stands for a match that is not full, and the test keeps min from an empty
        // range.
        return birds.size() < Players ? 0 : std::ranges::min(birds, {}, &SkimmoNetworkBird::FlapCount)->FlapCount();
    }

private:
    void Flap(int frame) {
        const auto direction = frame / FrameRate % 2 ? ControlDirection::LEFT : ControlDirection::RIGHT;
        int press = frame % FrameRate;
        if (press == 0 || press == FramesHeld)
            _host.Bird().PlayerInputReceived(direction, press == 0);
        for (Guest& guest : _guests) {
            // Shifts the clock by 7 for each guest: the third sees 0 at frame 21 and 10 at frame
            // 31. Before a guest's turn the value is negative and matches neither.
            press -= FramesBetweenPlayers;
            SkimmoNetworkBird* bird = _host.Game().TryGetNetworkBirdForPlayerId(guest.AccountId());
            if (!bird || (press != 0 && press != FramesHeld))
                continue;
            bird->SetStateFlag(GameState::ACTIVE);
            guest.Press(*bird, _host.Tick() + LeadTicks,
                        press == 0 ? FlapInput::Button(direction) : FlapInput::State::NONE_DOWN);
        }
    }

    // The order matters: later members are built from earlier ones, and the guests and the host go
    // before the server they talk through.
    const Engine _engine;
    const server::TestServer _server;
    const RelayPlayer::Lobby _lobby = RelayPlayer(_server.Url()).Host();
    const UdpProxy _meter{_lobby.Pass.Port};
    HeadlessHost _host{LoadHole(Assets::Path("Courses/Busiest.hole")),
                       {.GuestTransport = std::make_shared<RelayTransport>(_lobby.Pass)}};
    std::list<Guest> _guests;
};

void Net(benchmark::State& state) {
    Match match;
    match.Play(WarmUpSeconds);
    const std::size_t before = match.PayloadToOneGuest();
    for (auto _ : state)
        match.Play(MeasuredSeconds);
    if (match.FewestFlaps() == 0)
        return state.SkipWithError("Not every player flapped.");
    // Holds for the single iteration registered below; a second one would add bytes but no
    // seconds.
    state.counters["down_bytes_per_s"] = static_cast<double>(match.PayloadToOneGuest() - before) / MeasuredSeconds;
}

BENCHMARK(Net)->Name("net")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace pw
