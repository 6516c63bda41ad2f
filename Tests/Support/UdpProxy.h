#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace pw {

/// What a line does to each datagram, in each direction.
struct LineConditions {
    std::chrono::milliseconds Delay{0};
    /// Each delay is off by up to this much either way, so datagrams overtake one another.
    std::chrono::milliseconds Jitter{0};
    /// From 0 to 1.
    double Loss = 0;
    /// The last `Outage` of each `OutageEvery` the line carries nothing either way, as on a train through tunnels.
    std::chrono::milliseconds OutageEvery{0};
    std::chrono::milliseconds Outage{0};
};

/// Where a proxy takes datagrams in: any free port on 127.0.0.1 by default. Peers that were told a place for the server
/// can be sent to one on another loopback address, such as 127.0.0.2, with the server's own port.
struct ProxyFront {
    /// Added to 127.0.0.1.
    std::uint8_t Host = 0;
    std::uint16_t Port = 0;
};

/// A bad line to a UDP server on loopback. Any number of guests connect to `Port()` instead of the server's port.
/// It runs on a thread of its own, in real time.
class UdpProxy {
public:
    explicit UdpProxy(std::uint16_t serverPort, LineConditions conditions = {}, ProxyFront front = {});
    ~UdpProxy();

    std::uint16_t Port() const;
    /// Totals as sent, before any loss, with the 28 bytes of IP and UDP header that each datagram costs.
    std::size_t BytesToGuests() const;
    std::size_t BytesToServer() const;
    /// Without the headers.
    std::size_t PayloadBytesToGuests() const;

private:
    class Line;

    std::unique_ptr<Line> _line;
    std::jthread _thread;
};

/// A loopback port that was free a moment ago, for a server that must be told its port in advance.
std::uint16_t FreeUdpPort();

} // namespace pw
