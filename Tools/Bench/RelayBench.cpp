/*
 * Loads a relay in this process with the traffic of 200 lobbies, and measures how long a packet
 * takes through it and how much processor time it uses. Four threads play the lobbies, each its
 * own share, while the benchmark's thread drives one extra lobby and times single packets in it.
 * Measuring starts once the lobbies are full or 30 seconds have passed, and the result counts only
 * if all are full at the end.
 */
#include "Platform/Net/RelayTransport.h"
#include "Server/Common/Secrets.h"
#include "Server/Common/UnixTime.h"
#include "Server/Relay/Relay.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <deque>
#include <sys/resource.h>
#include <thread>

namespace pw {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int Lobbies = 200;
constexpr int Guests = 7;
constexpr int LoadThreads = 4;
constexpr int FrameRate = 60;
constexpr auto FrameLength = std::chrono::nanoseconds(1s) / FrameRate;
constexpr auto Duration = 10s;
// What `net` sends: inputs and pings, and twice a second a tick record that is half zeros.
constexpr std::size_t InputSize = 20;
// UpdateHost tells a ping from an input by size alone, so the two sizes must differ.
constexpr std::size_t PingSize = 6;
constexpr std::size_t RecordSize = 500;
constexpr int Period = FrameRate / 2;

Bytes Noise(std::size_t size) {
    Bytes bytes(size);
    server::FillAtRandom(std::span(bytes).first(size / 2));
    return bytes;
}

/// The connections of one lobby, with a match's traffic but no game.
class Lobby {
public:
    explicit Lobby(server::Relay& relay) {
        const auto place = server::Allocation::Create();
        relay.OpenLobby(place, Guests);
        for (int player = 0; player <= Guests; ++player) {
            const Bytes seat =
                server::Seat{player == 0, server::UnixSeconds() + server::Relay::SeatSeconds, server::NewId()}.Write();
            const relay::Signature key = place.KeyFor(seat);
            RelayTransport& line = _players.emplace_back(RelayPass{relay.PublicAddress(),
                                                                   relay.Port(),
                                                                   {place.Id.begin(), place.Id.end()},
                                                                   seat,
                                                                   {key.begin(), key.end()}});
            player == 0 ? line.Listen() : line.Connect();
        }
    }

    bool IsFull() const { return _connected == Guests; }

    /// Every player presses or releases once in each period, in a frame of their own.
    void PlayFrame() {
        // Each lobby starts one frame further on than the one before, so only about 7 of the 200
        // share a phase at a time.
        const int phase = _frame++ % Period;
        if (phase == 0)
            Broadcast(_input);
        if (phase == 2)
            Broadcast(_record);
        UpdateHost();
        for (int guest = 1; guest <= Guests; ++guest) {
            RelayTransport& line = _players[guest];
            while (line.Poll()) {
            }
            // Inputs fall on phases 4, 8, up to 28 and pings on 3, 7, up to 27, clear of the
            // host's 0 and 2 and within the period of 30. On a guest's line, peer 1 is the host.
            if (phase == guest * 4)
                line.Send(1, _input, Delivery::Reliable);
            if (phase == guest * 4 - 1)
                line.Send(1, _ping, Delivery::Unreliable);
            line.Flush();
        }
    }

    /// From a guest's sending to its host's receiving. The two legs on loopback count against the relay.
    std::chrono::duration<double, std::milli> Probe() {
        const Clock::time_point start = Clock::now();
        _players[1].Send(1, _input, Delivery::Reliable);
        _players[1].Flush();
        // Spins, since a sleep would add to the time measured. After a second without an event it
        // gives up, and the sample is then about 1000 ms.
        while (!_players[0].Poll() && Clock::now() < start + 1s) {
        }
        const Clock::time_point end = Clock::now();
        for (RelayTransport& line : _players)
            line.Poll();
        return end - start;
    }

    void Gather() {
        while (const auto event = _players[0].Poll())
            _connected += event->Type == TransportEventType::Connect;
        for (int guest = 1; guest <= Guests; ++guest)
            _players[guest].Poll();
    }

private:
    void UpdateHost() {
        RelayTransport& host = _players[0];
        while (const auto event = host.Poll()) {
            // What is neither data nor a connection counts as a guest lost, after which the lobby
            // is no longer full.
            if (event->Type != TransportEventType::Data)
                _connected += event->Type == TransportEventType::Connect ? 1 : -1;
            else if (event->Payload.size() == PingSize)
                host.Send(event->Peer, _ping, Delivery::Unreliable);
            else
                Broadcast(event->Payload);
        }
        host.Flush();
    }

    void Broadcast(ByteView packet) {
        for (PeerId guest = 1; guest <= Guests; ++guest)
            _players[0].Send(guest, packet, Delivery::Reliable);
    }

    static inline int s_count = 0;

    std::deque<RelayTransport> _players;
    std::atomic<int> _connected = 0;
    int _frame = s_count++;
    const Bytes _input = Noise(InputSize);
    const Bytes _ping = Noise(PingSize);
    const Bytes _record = Noise(RecordSize);
};

/// Plays every `LoadThreads`th lobby, spread over the frame as separate devices would be.
void Play(std::stop_token stop, std::deque<Lobby>& lobbies, std::size_t first) {
    // A thread that falls behind resumes at most one frame late: after a stall of 100 ms it drops
    // most of the missed frames instead of sending them in a burst.
    for (Clock::time_point frame = Clock::now(); !stop.stop_requested();
         frame = std::max(frame + FrameLength, Clock::now() - FrameLength)) {
        for (std::size_t lobby = first; lobby < lobbies.size(); lobby += LoadThreads) {
            // Lobby 100 of 200 begins half a frame in, about 8.3 ms after the frame's start.
            std::this_thread::sleep_until(frame + FrameLength * lobby / Lobbies);
            lobbies[lobby].PlayFrame();
        }
    }
}

double CpuSeconds(clockid_t clock) {
    timespec used{};
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

/// Of everything in this process but the given threads and the calling one, which leaves the relay.
double RelayCpuSeconds(std::vector<std::jthread>& players) {
    // The calling thread spins in Probe, and that time would otherwise count as the relay's.
    double seconds = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    for (std::jthread& thread : players) {
        clockid_t clock{};
        pthread_getcpuclockid(thread.native_handle(), &clock);
        seconds -= CpuSeconds(clock);
    }
    return seconds;
}

void AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void Relay(benchmark::State& state) {
    AllowManySockets();
    server::InitializeSecrets();
    // The connections all come from this machine, so the limit for one address has to admit 201
    // lobbies of 8, which is 1608.
    server::Relay relay({.MostConnectionsPerAddress = (Lobbies + 1) * (Guests + 1)});
    relay.Start([](const relay::AllocationId&) {});

    // Only this thread drives it, and PlayFrame never runs on it, so its host has no match traffic
    // that Probe could take for its own packet.
    Lobby probe(relay);
    std::deque<Lobby> lobbies;
    while (lobbies.size() < Lobbies)
        lobbies.emplace_back(relay);
    // Started after the last lobby is added, since the threads read the deque without a lock.
    // Declared after the lobbies and the relay, they are stopped and joined before those go.
    std::vector<std::jthread> players;
    for (std::size_t thread = 0; thread < LoadThreads; ++thread)
        players.emplace_back(Play, std::ref(lobbies), thread);

    const auto areAllFull = [&] { return probe.IsFull() && std::ranges::all_of(lobbies, &Lobby::IsFull); };
    const Clock::time_point start = Clock::now();
    // The limit is worked out anew on each pass: at least 2 seconds, then until all are full, and
    // 30 at most.
    while (Clock::now() < start + (areAllFull() ? 2s : 30s)) {
        probe.Gather();
        std::this_thread::sleep_for(FrameLength);
    }

    std::vector<double> milliseconds;
    const double cpuBefore = RelayCpuSeconds(players);
    for (auto _ : state) {
        for (const Clock::time_point end = Clock::now() + Duration; Clock::now() < end;) {
            milliseconds.push_back(probe.Probe().count());
            std::this_thread::sleep_for(3ms);
        }
    }
    if (!areAllFull())
        return state.SkipWithError("Not every guest stayed connected.");

    std::ranges::sort(milliseconds);
    state.counters["added_median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["added_p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    // A hundred is one core kept busy: 1.5 seconds of processor time over the 10 give 15.
    state.counters["cpu_percent"] = 100 * (RelayCpuSeconds(players) - cpuBefore) / Duration.count();
}

BENCHMARK(Relay)->Name("relay")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace pw
