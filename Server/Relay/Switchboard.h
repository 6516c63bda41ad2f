#pragma once

#include "Server/Relay/Allocation.h"
#include "Server/Relay/Relay.h"
#include "Server/Relay/RelaySocket.h"

#include <map>
#include <mutex>
#include <set>

namespace pw::server {

/// The relay's lobbies: who is admitted where, and what is forwarded to whom. It keeps no time of its own and owns no
/// socket, so that it can be driven without one. See docs/relay.md.
class Switchboard final : public RelaySocket::Listener {
public:
    using Slot = RelayLinks::Slot;

    /// `now` is in Unix seconds.
    Switchboard(RelayLinks& links, Relay::LobbyEnded onLobbyEnded, std::int64_t now);

    /// From any thread; everything else only from the relay's but `CloseLobby`. False if there is no room.
    bool OpenLobby(Allocation allocation, int mostGuests, std::int64_t now);
    /// From any thread. The lobby ends at the next `Tick`.
    void CloseLobby(const relay::AllocationId& id);

    /// Whether nobody is connected, as of the last `Tick`.
    bool IsIdle() const { return _isIdle; }
    /// Ends the lobbies that were closed, and lets go of those who are out of time once a second.
    void Tick(std::int64_t now);
    /// Ends every lobby, as the relay stops.
    void EndAll();

    void OnConnected(Slot slot) override;
    void OnDisconnected(Slot slot) override;
    void OnReceived(Slot slot, relay::ByteView packet, bool isReliable) override;

private:
    struct Lobby {
        Allocation Place;
        std::size_t MostGuests = 0;
        std::int64_t OpenedAt = 0;
        std::optional<Slot> Host;
        /// Those who come before the host wait here for it.
        std::map<relay::GuestId, Slot> Guests;
        relay::GuestId LastGuest = 0;
    };

    struct Peer {
        enum class Stage { Absent, Challenged, Seated, Leaving };

        Stage Progress = Stage::Absent;
        /// When a peer that is not seated is dropped.
        std::int64_t Deadline = 0;
        std::array<std::uint8_t, 16> Challenge{};

        // While seated.
        Lobby* Room = nullptr;
        /// 0 for the host.
        relay::GuestId Guest = 0;
        std::string AccountId;
        std::size_t BytesThisSecond = 0;
    };
    using enum Peer::Stage;

    void Sweep();
    bool FromHost(Slot slot, const relay::Message& message, bool isReliable);
    bool FromGuest(Slot slot, const relay::Message& message, bool isReliable);
    bool Admit(Slot slot, relay::ByteView body);
    bool SeatHost(Slot slot, Lobby& lobby);
    bool SeatGuest(Slot slot, Lobby& lobby, const std::string& accountId);
    void Introduce(Slot slot);
    void Dismiss(Slot slot);
    void Unseat(Slot slot);
    void EndLobby(const Lobby& lobby);
    Lobby* FindLobby(const relay::AllocationId& id);
    std::vector<const Lobby*> LobbiesWhere(const std::function<bool(const Lobby&)>& condition);

    RelayLinks& _links;
    Relay::LobbyEnded _onLobbyEnded;
    std::vector<Peer> _peers = std::vector<Peer>(RelayLinks::Capacity);
    /// Guards the map alone: other threads only add to it, and a lobby in it belongs to the relay's thread.
    std::mutex _lobbiesMutex;
    std::map<relay::AllocationId, Lobby> _lobbies;
    /// Lobbies that are to end, and no longer count against the room.
    std::set<relay::AllocationId> _closing;
    std::int64_t _now = 0;
    bool _isIdle = true;
};

} // namespace pw::server
