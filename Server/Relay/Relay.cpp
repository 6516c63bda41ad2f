/*
 * Runs the relay on a thread of its own. Relay only forwards to Exchange, which owns the socket,
 * the switchboard and the thread that drives both in turn.
 */
#include "Server/Relay/Relay.h"

#include "Server/Common/UnixTime.h"
#include "Server/Relay/RelaySocket.h"
#include "Server/Relay/Switchboard.h"

#include <thread>

namespace pw::server {

using namespace std::chrono_literals;

class Relay::Exchange {
public:
    explicit Exchange(const RelayOptions& options) : _socket(options) {}

    std::uint16_t Port() const { return _socket.Port(); }

    void Start(LobbyEnded onLobbyEnded) {
        // Set before the thread starts, because the thread may call it at once.
        _onLobbyEnded = std::move(onLobbyEnded);
        _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    // Assigning an empty jthread asks the old one to stop and joins it, so the lobbies have ended
    // when this returns. A second call does nothing.
    void Stop() { _thread = {}; }

    bool OpenLobby(Allocation allocation, int mostGuests) {
        return _switchboard.OpenLobby(std::move(allocation), mostGuests, UnixSeconds());
    }

    void CloseLobby(const relay::AllocationId& id) { _switchboard.CloseLobby(id); }

private:
    void Run(std::stop_token stop) {
        while (!stop.stop_requested()) {
            // Resends are noticed only between waits.
            _socket.Service(_switchboard, _switchboard.IsIdle() ? 100ms : 5ms);
            _switchboard.Tick(UnixSeconds());
        }
        _switchboard.EndAll();
        // No further pass will service the socket, so connections are cut at once and not after
        // their queued packets.
        for (RelayLinks::Slot slot = 0; slot < RelayLinks::Capacity; ++slot)
            _socket.Drop(slot);
    }

    RelaySocket _socket;
    LobbyEnded _onLobbyEnded;
    // The lambda reads _onLobbyEnded when a lobby ends, since it is still empty at construction.
    Switchboard _switchboard{_socket, [this](const relay::AllocationId& id) { _onLobbyEnded(id); }, UnixSeconds()};
    // Declared last so that it is destroyed first, which joins the thread before the members it
    // uses are gone.
    std::jthread _thread;
};

Relay::Relay(const RelayOptions& options)
    : _publicAddress(options.PublicAddress.empty() ? options.Address : options.PublicAddress),
      _exchange(std::make_unique<Exchange>(options)) {}

// Defined here, where Exchange is complete, as unique_ptr needs in order to delete it.
Relay::~Relay() = default;

std::uint16_t Relay::Port() const {
    return _exchange->Port();
}

void Relay::Start(LobbyEnded onLobbyEnded) {
    _exchange->Start(std::move(onLobbyEnded));
}

void Relay::Stop() {
    _exchange->Stop();
}

bool Relay::OpenLobby(Allocation allocation, int mostGuests) {
    return _exchange->OpenLobby(std::move(allocation), mostGuests);
}

void Relay::CloseLobby(const relay::AllocationId& id) {
    _exchange->CloseLobby(id);
}

} // namespace pw::server
