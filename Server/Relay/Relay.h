#pragma once

#include "Server/Relay/Allocation.h"

#include <functional>
#include <memory>

namespace pw::server {

struct RelayOptions {
    /// IPv4.
    std::string Address = "127.0.0.1";
    /// 0 takes any free port.
    std::uint16_t Port = 0;
    /// What players are told to connect to. By default `Address`, where 0.0.0.0 stands for the backend's own.
    std::string PublicAddress;
    int MostConnectionsPerAddress = 256;
};

/// Forwards packets between each lobby's host and its guests, on one thread of its own. See docs/relay.md.
class Relay {
public:
    /// How long a seat can be taken after it was handed out.
    static constexpr std::int64_t SeatSeconds = 60;
    /// How long a new lobby waits for its host, who comes straight after asking for it.
    static constexpr std::int64_t HostSeconds = 20;

    /// Runs on the relay's thread, so it must not block.
    using LobbyEnded = std::function<void(const relay::AllocationId&)>;

    /// Binds the port, or throws.
    explicit Relay(const RelayOptions& options);
    ~Relay();

    const std::string& PublicAddress() const { return _publicAddress; }
    std::uint16_t Port() const;

    void Start(LobbyEnded onLobbyEnded);
    /// Ends every lobby.
    void Stop();

    /// From any thread. The lobby lasts until its host leaves; false if there is no room for it.
    bool OpenLobby(Allocation allocation, int mostGuests);
    /// From any thread. The lobby ends soon, as if its host had left, and no longer counts against the room.
    void CloseLobby(const relay::AllocationId& id);

private:
    class Exchange;

    std::string _publicAddress;
    std::unique_ptr<Exchange> _exchange;
};

} // namespace pw::server
