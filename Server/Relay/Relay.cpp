#include "Server/Relay/Relay.h"

#include "Server/Common/Secrets.h"
#include "Server/Common/UnixTime.h"
#include "Server/Relay/RelaySocket.h"

#include <mutex>
#include <thread>

namespace pw::server {
namespace {

using namespace std::chrono_literals;
using relay::GuestId;
using relay::Message;
using relay::MessageType;
using Slot = RelaySocket::Slot;

/// For a newcomer to prove itself, and for a peer that was let go to take its last packets.
constexpr std::int64_t GraceSeconds = 15;
constexpr std::size_t MostBacklog = 4 * relay::MaxMessageSize;
/// A guest that plays sends about a thousandth of this.
constexpr std::size_t MostGuestBytesPerSecond = 128 * 1024;

struct Lobby {
    Allocation Place;
    std::size_t MostGuests = 0;
    std::int64_t OpenedAt = 0;
    std::optional<Slot> Host;
    /// Those who come before the host wait here for it.
    std::map<GuestId, Slot> Guests;
    GuestId LastGuest = 0;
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
    GuestId Guest = 0;
    std::string AccountId;
    std::size_t BytesThisSecond = 0;
};

using enum Peer::Stage;

} // namespace

class Relay::Exchange final : RelaySocket::Listener {
public:
    explicit Exchange(const RelayOptions& options) : _socket(options) {}

    std::uint16_t Port() const { return _socket.Port(); }

    void Start(LobbyEnded onLobbyEnded) {
        _onLobbyEnded = std::move(onLobbyEnded);
        _thread = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    void Stop() { _thread = {}; }

    bool OpenLobby(Allocation allocation, int mostGuests) {
        const std::lock_guard lock(_lobbiesMutex);
        if (_lobbies.size() >= RelaySocket::Capacity)
            return false;
        const relay::AllocationId id = allocation.Id;
        _lobbies[id] = {std::move(allocation), static_cast<std::size_t>(mostGuests), UnixSeconds()};
        return true;
    }

private:
    void Run(std::stop_token stop) {
        while (!stop.stop_requested()) {
            // Resends are noticed only between waits.
            _socket.Service(*this, _isIdle ? 100ms : 5ms);
            if (const std::int64_t now = UnixSeconds(); std::exchange(_now, now) != now)
                Sweep();
        }
        for (const Lobby* lobby : LobbiesWhere([](const Lobby&) { return true; }))
            EndLobby(*lobby);
        for (Slot slot = 0; slot < _peers.size(); ++slot)
            _socket.Drop(slot);
    }

    void Sweep() {
        _isIdle = true;
        for (Slot slot = 0; slot < _peers.size(); ++slot) {
            Peer& peer = _peers[slot];
            peer.BytesThisSecond = 0;
            _isIdle &= peer.Progress == Absent;
            if ((peer.Progress == Challenged || peer.Progress == Leaving) && _now > peer.Deadline) {
                _socket.Drop(slot);
                peer = {};
            }
        }
        const auto isAbandoned = [&](const Lobby& lobby) { return !lobby.Host && _now > lobby.OpenedAt + SeatSeconds; };
        for (const Lobby* lobby : LobbiesWhere(isAbandoned))
            EndLobby(*lobby);
    }

    void OnConnected(Slot slot) override {
        Unseat(slot);
        _isIdle = false;
        Peer& peer = _peers[slot] = {.Progress = Challenged, .Deadline = _now + GraceSeconds};
        FillAtRandom(peer.Challenge);
        _socket.Send(slot, {.Type = MessageType::Challenge, .Body = peer.Challenge});
    }

    void OnDisconnected(Slot slot) override {
        Unseat(slot);
        _peers[slot] = {};
    }

    void OnReceived(Slot slot, relay::ByteView packet, bool isReliable) override {
        const Peer& peer = _peers[slot];
        const std::optional<Message> message = Message::Read(packet);
        bool isAcceptable = false;
        if (message && peer.Progress == Challenged)
            isAcceptable = message->Type == MessageType::Proof && Admit(slot, message->Body);
        else if (message && peer.Progress == Seated)
            isAcceptable = peer.Guest ? FromGuest(slot, *message, isReliable) : FromHost(slot, *message, isReliable);
        if (!isAcceptable)
            Dismiss(slot);
    }

    bool FromHost(Slot slot, const Message& message, bool isReliable) {
        if (message.Type != MessageType::Data && message.Type != MessageType::Left)
            return false;
        const Lobby& lobby = *_peers[slot].Room;
        // The host may not have heard yet that the guest is gone.
        const auto guest = lobby.Guests.find(message.Guest);
        if (guest == lobby.Guests.end())
            return true;

        if (message.Type == MessageType::Data && _socket.Backlog(guest->second) < MostBacklog)
            _socket.Send(guest->second, {.Body = message.Body}, isReliable);
        else
            Dismiss(guest->second);
        return true;
    }

    bool FromGuest(Slot slot, const Message& message, bool isReliable) {
        Peer& guest = _peers[slot];
        const std::optional<Slot> host = guest.Room->Host;
        guest.BytesThisSecond += relay::HeaderSize + message.Body.size();
        if (message.Type != MessageType::Data || !host || guest.BytesThisSecond > MostGuestBytesPerSecond ||
            _socket.Backlog(*host) >= MostBacklog)
            return false;
        _socket.Send(*host, {MessageType::Data, guest.Guest, message.Body}, isReliable);
        return true;
    }

    bool Admit(Slot slot, relay::ByteView body) {
        const std::optional<relay::Proof> proof = relay::Proof::Read(body);
        Lobby* lobby = proof ? FindLobby(proof->Allocation) : nullptr;
        if (!lobby || !relay::IsSignedBy(lobby->Place.KeyFor(proof->ConnectionData), _peers[slot].Challenge,
                                         proof->SignedChallenge))
            return false;
        const std::optional<Seat> seat = Seat::Read(proof->ConnectionData);
        if (!seat || _now > seat->ExpiresAt)
            return false;
        return seat->IsHost ? SeatHost(slot, *lobby) : SeatGuest(slot, *lobby, seat->AccountId);
    }

    bool SeatHost(Slot slot, Lobby& lobby) {
        if (lobby.Host)
            return false;
        lobby.Host = slot;
        _peers[slot] = {.Progress = Seated, .Room = &lobby};
        for (const auto& [id, guest] : lobby.Guests)
            Introduce(guest);
        return true;
    }

    bool SeatGuest(Slot slot, Lobby& lobby, const std::string& accountId) {
        // A player who comes back is not kept out by their own dead connection, and nobody fills a lobby alone.
        const auto older = std::ranges::find(lobby.Guests, accountId,
                                             [&](const auto& guest) { return _peers[guest.second].AccountId; });
        if (older != lobby.Guests.end())
            Dismiss(older->second);
        if (lobby.Guests.size() >= lobby.MostGuests)
            return false;

        do
            ++lobby.LastGuest;
        while (lobby.LastGuest == 0 || lobby.Guests.contains(lobby.LastGuest));
        lobby.Guests[lobby.LastGuest] = slot;
        _peers[slot] = {.Progress = Seated, .Room = &lobby, .Guest = lobby.LastGuest, .AccountId = accountId};
        if (lobby.Host)
            Introduce(slot);
        return true;
    }

    void Introduce(Slot slot) {
        const Peer& guest = _peers[slot];
        _socket.Send(*guest.Room->Host, {MessageType::Joined, guest.Guest, BytesOf(guest.AccountId)});
        _socket.Send(slot, {MessageType::Joined});
    }

    /// The peer still gets what was sent to it before.
    void Dismiss(Slot slot) {
        if (_peers[slot].Progress == Leaving)
            return;
        Unseat(slot);
        _peers[slot] = {.Progress = Leaving, .Deadline = _now + GraceSeconds};
        _socket.Disconnect(slot);
    }

    void Unseat(Slot slot) {
        Lobby* lobby = std::exchange(_peers[slot].Room, nullptr);
        if (!lobby)
            return;
        if (const GuestId guest = _peers[slot].Guest) {
            lobby->Guests.erase(guest);
            if (lobby->Host)
                _socket.Send(*lobby->Host, {MessageType::Left, guest});
        } else {
            lobby->Host.reset();
            EndLobby(*lobby);
        }
    }

    void EndLobby(const Lobby& lobby) {
        while (!lobby.Guests.empty())
            Dismiss(lobby.Guests.begin()->second);
        const relay::AllocationId id = lobby.Place.Id;
        _onLobbyEnded(id);
        const std::lock_guard lock(_lobbiesMutex);
        _lobbies.erase(id);
    }

    Lobby* FindLobby(const relay::AllocationId& id) {
        const std::lock_guard lock(_lobbiesMutex);
        const auto found = _lobbies.find(id);
        return found != _lobbies.end() ? &found->second : nullptr;
    }

    std::vector<const Lobby*> LobbiesWhere(const std::function<bool(const Lobby&)>& condition) {
        const std::lock_guard lock(_lobbiesMutex);
        std::vector<const Lobby*> lobbies;
        for (const auto& [id, lobby] : _lobbies) {
            if (condition(lobby))
                lobbies.push_back(&lobby);
        }
        return lobbies;
    }

    RelaySocket _socket;
    std::vector<Peer> _peers = std::vector<Peer>(RelaySocket::Capacity);
    /// Guards the map alone: other threads only add to it, and a lobby in it belongs to the relay's thread.
    std::mutex _lobbiesMutex;
    std::map<relay::AllocationId, Lobby> _lobbies;
    LobbyEnded _onLobbyEnded;
    std::int64_t _now = UnixSeconds();
    bool _isIdle = true;
    std::jthread _thread;
};

Relay::Relay(const RelayOptions& options)
    : _publicAddress(options.PublicAddress.empty() ? options.Address : options.PublicAddress),
      _exchange(std::make_unique<Exchange>(options)) {}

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

} // namespace pw::server
