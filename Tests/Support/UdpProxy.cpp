/*
 * Relays datagrams between guests and a server on loopback, dropping and delaying them on the way.
 * One thread repeats three steps: wait for arrivals, collect them, send those that are due. A
 * guest's datagram comes in at the front socket and leaves for the server from a back socket kept
 * for that guest; a reply takes the same way back. Between the two, a datagram waits in a map
 * sorted by the time it is due. Callers on other threads read only the fixed port and the atomic
 * totals.
 */
#include "Tests/Support/UdpProxy.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace pw {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t HeaderBytes = 28;

sockaddr_in Loopback(std::uint16_t port, in_addr_t address = INADDR_LOOPBACK) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(address)}};
}

struct Datagram {
    /// Where it came from, or where it is going.
    std::uint16_t Port = 0;
    std::vector<char> Data;
};

class LoopbackSocket {
public:
    explicit LoopbackSocket(ProxyFront front = {})
        : _handle(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
        // The sum is in host byte order: a `Host` of 1 gives 127.0.0.2.
        sockaddr_in address = Loopback(front.Port, INADDR_LOOPBACK + front.Host);
        socklen_t size = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        // With port 0 the system picks one at `bind`, and `getsockname` writes it back into
        // `address`. A failed `socket` leaves -1, which `bind` refuses, so this check covers it
        // too.
        if (bind(_handle, raw, size) != 0 || getsockname(_handle, raw, &size) != 0)
            throw std::system_error(errno, std::generic_category(), "Could not open a UDP socket");
        _port = ntohs(address.sin_port);
    }

    // A copy would close the same descriptor twice. This rules out moving as well, so the map of
    // back sockets builds them in place.
    LoopbackSocket(const LoopbackSocket&) = delete;
    ~LoopbackSocket() { close(_handle); }

    std::uint16_t Port() const { return _port; }
    pollfd Readable() const { return {.fd = _handle, .events = POLLIN}; }

    std::optional<Datagram> Receive() const {
        // Larger than any UDP payload over IPv4, so nothing is cut short.
        std::array<char, 65536> buffer;
        sockaddr_in from{};
        socklen_t size = sizeof from;
        const auto count =
            recvfrom(_handle, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
        // Negative once nothing is waiting, which ends the callers' loops. Zero is an empty
        // datagram and is carried like the rest.
        if (count < 0)
            return std::nullopt;
        return Datagram{ntohs(from.sin_port), {buffer.data(), buffer.data() + count}};
    }

    void Send(const Datagram& datagram) const {
        const sockaddr_in to = Loopback(datagram.Port);
        sendto(_handle, datagram.Data.data(), datagram.Data.size(), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to);
    }

private:
    int _handle;
    std::uint16_t _port = 0;
};

} // namespace

class UdpProxy::Line {
public:
    Line(std::uint16_t serverPort, LineConditions conditions, ProxyFront front)
        : Front(front), _serverPort(serverPort), _conditions(conditions) {}

    void Run(std::stop_token stop) {
        while (!stop.stop_requested()) {
            WaitBriefly();
            Collect();
            DeliverDue();
        }
    }

    LoopbackSocket Front;
    std::atomic<std::size_t> BytesToGuests = 0;
    std::atomic<std::size_t> BytesToServer = 0;
    std::atomic<std::size_t> PayloadBytesToGuests = 0;

private:
    struct InFlight {
        // Either `Front` or a socket in `_backs`. Map nodes do not move and none is erased, so the
        // pointer holds as long as the line does.
        const LoopbackSocket* From;
        Datagram Contents;
    };

    void WaitBriefly() const {
        std::vector<pollfd> sockets{Front.Readable()};
        for (const auto& [guestPort, back] : _backs)
            sockets.push_back(back.Readable());
        // An arrival ends the wait early. Otherwise 1 ms keeps delivery close to its due time, and
        // 20 ms when idle limits how long a stop request goes unnoticed.
        poll(sockets.data(), sockets.size(), _inFlight.empty() ? 20 : 1);
    }

    void Collect() {
        // The first datagram from a new port creates that guest's back socket.
        while (auto datagram = Front.Receive())
            Carry(_backs[datagram->Port], {_serverPort, std::move(datagram->Data)}, BytesToServer);
        for (const auto& [guestPort, back] : _backs) {
            while (auto datagram = back.Receive()) {
                PayloadBytesToGuests += datagram->Data.size();
                Carry(Front, {guestPort, std::move(datagram->Data)}, BytesToGuests);
            }
        }
    }

    void Carry(const LoopbackSocket& from, Datagram datagram, std::atomic<std::size_t>& total) {
        // Counted before the line can lose it: 100 bytes of data add 128.
        total += HeaderBytes + datagram.Data.size();
        if (IsInOutage() || std::bernoulli_distribution(_conditions.Loss)(_random))
            return;
        const auto spread = _conditions.Jitter.count();
        // Both ends are included: a `Delay` of 50 and a `Jitter` of 10 give 40 to 60 ms. `Jitter`
        // must not be negative, as the range would be reversed. If it exceeds `Delay`, the due
        // time may already have passed, and the next delivery sends the datagram.
        const std::chrono::milliseconds jitter(std::uniform_int_distribution(-spread, spread)(_random));
        _inFlight.emplace(SteadyClock::now() + _conditions.Delay + jitter, InFlight{&from, std::move(datagram)});
    }

    bool IsInOutage() const {
        // With `OutageEvery` at 10 s and `Outage` at 2 s, the line is dead from 8 to 10 s, 18 to
        // 20 s and so on. The first test also prevents a remainder by zero. Datagrams already in
        // flight still arrive.
        return _conditions.OutageEvery.count() > 0 &&
               (SteadyClock::now() - _start) % _conditions.OutageEvery >= _conditions.OutageEvery - _conditions.Outage;
    }

    void DeliverDue() {
        while (!_inFlight.empty() && _inFlight.begin()->first <= SteadyClock::now()) {
            const auto due = _inFlight.extract(_inFlight.begin());
            due.mapped().From->Send(due.mapped().Contents);
        }
    }

    std::uint16_t _serverPort;
    LineConditions _conditions;
    // Default-seeded, so each proxy draws the same sequence of numbers.
    std::mt19937 _random;
    SteadyClock::time_point _start = SteadyClock::now();
    /// By the guest's port. Each guest reaches the server from a socket of its own, so the server can tell them apart.
    std::map<std::uint16_t, LoopbackSocket> _backs;
    std::multimap<SteadyClock::time_point, InFlight> _inFlight;
};

UdpProxy::UdpProxy(std::uint16_t serverPort, LineConditions conditions, ProxyFront front)
    : _line(std::make_unique<Line>(serverPort, conditions, front)),
      _thread([this](std::stop_token stop) { _line->Run(stop); }) {}

// Defined here, where `Line` is complete. `_thread` is declared after `_line` and so goes first:
// it requests the stop and joins before the line it uses is destroyed.
UdpProxy::~UdpProxy() = default;

std::uint16_t UdpProxy::Port() const {
    return _line->Front.Port();
}

std::size_t UdpProxy::BytesToGuests() const {
    return _line->BytesToGuests;
}

std::size_t UdpProxy::PayloadBytesToGuests() const {
    return _line->PayloadBytesToGuests;
}

std::size_t UdpProxy::BytesToServer() const {
    return _line->BytesToServer;
}

std::uint16_t FreeUdpPort() {
    // Below the system's ephemeral range, so that no socket bound to port 0, in this test or another, can be given
    // the port between this call and the game's bind; each test process starts at its own place in the range.
    constexpr std::uint16_t first = 20000, count = 12000;
    static std::uint16_t next = static_cast<std::uint16_t>(getpid() * 7919 % count);
    for (int tries = 0; tries < count; ++tries) {
        const auto port = static_cast<std::uint16_t>(first + next);
        // Moves on before the attempt, so later calls in this process try other ports until the
        // range has been gone through.
        next = static_cast<std::uint16_t>((next + 1) % count);
        try {
            // The temporary socket closes as this returns, leaving the port for the caller to
            // bind.
            return LoopbackSocket({.Port = port}).Port();
        } catch (const std::system_error&) {
            // Taken: try the next.
        }
    }
    throw std::runtime_error("No UDP port is free on loopback");
}

} // namespace pw
