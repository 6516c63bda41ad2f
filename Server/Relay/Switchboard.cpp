/*
 * Seats connections in lobbies and forwards data between a lobby's host and its guests, by slot
 * number. A connection is sent a random challenge, must answer with a signed proof, and is then
 * seated or let go. A seat is recorded twice, in the peer and in its lobby, and Unseat clears both
 * sides. The handlers report a refused packet as false up to one place, which dismisses the
 * sender. Deadlines are measured against the time passed to the last tick.
 */
#include "Server/Relay/Switchboard.h"

#include "Server/Common/Secrets.h"

namespace pw::server {
namespace {

using relay::GuestId;
using relay::Message;
using relay::MessageType;

/// For a newcomer to prove itself, and for a peer that was let go to take its last packets.
constexpr std::int64_t GraceSeconds = 15;
constexpr std::size_t MostBacklog = 4 * relay::MaxMessageSize;
/// A guest that plays sends about a thousandth of this.
constexpr std::size_t MostGuestBytesPerSecond = 128 * 1024;

} // namespace

Switchboard::Switchboard(RelayLinks& links, Relay::LobbyEnded onLobbyEnded, std::int64_t now)
    : _links(links), _onLobbyEnded(std::move(onLobbyEnded)), _now(now) {}

bool Switchboard::OpenLobby(Allocation allocation, int mostGuests, std::int64_t now) {
    const std::lock_guard lock(_lobbiesMutex);
    // Lobbies marked for closing are in both containers, so the difference cannot wrap: 4095
    // lobbies with 5 of them closing count as 4090, and a new one fits.
    if (_lobbies.size() - _closing.size() >= RelayLinks::Capacity)
        return false;
    const relay::AllocationId id = allocation.Id;
    _lobbies[id] = {std::move(allocation), static_cast<std::size_t>(mostGuests), now};
    return true;
}

// Only marks the lobby, since its peers belong to the relay's thread. An unknown id is ignored,
// which keeps the marked ids within the map.
void Switchboard::CloseLobby(const relay::AllocationId& id) {
    const std::lock_guard lock(_lobbiesMutex);
    if (_lobbies.contains(id))
        _closing.insert(id);
}

void Switchboard::Tick(std::int64_t now) {
    std::vector<relay::AllocationId> closing;
    {
        // The ids are copied because EndLobby takes the same lock and removes them from the set.
        const std::lock_guard lock(_lobbiesMutex);
        closing.assign(_closing.begin(), _closing.end());
    }
    for (const relay::AllocationId& id : closing)
        EndLobby(*FindLobby(id));
    if (std::exchange(_now, now) != now)
        Sweep();
}

void Switchboard::EndAll() {
    for (const Lobby* lobby : LobbiesWhere([](const Lobby&) { return true; }))
        EndLobby(*lobby);
}

void Switchboard::Sweep() {
    _isIdle = true;
    for (Slot slot = 0; slot < _peers.size(); ++slot) {
        Peer& peer = _peers[slot];
        peer.BytesThisSecond = 0;
        _isIdle &= peer.Progress == Absent;
        // Someone who connects at 100 has until 115 and is dropped by a sweep at 116. Drop sends
        // no report, so the slot is cleared here.
        if ((peer.Progress == Challenged || peer.Progress == Leaving) && _now > peer.Deadline) {
            _links.Drop(slot);
            peer = {};
        }
    }
    // A lobby ends with its host, so one without a host has yet to see it.
    const auto isAbandoned = [&](const Lobby& lobby) {
        return !lobby.Host && _now > lobby.OpenedAt + Relay::HostSeconds;
    };
    for (const Lobby* lobby : LobbiesWhere(isAbandoned))
        EndLobby(*lobby);
}

void Switchboard::OnConnected(Slot slot) {
    // Overwriting a record that still holds a seat would leave its old lobby pointing at the
    // newcomer.
    Unseat(slot);
    _isIdle = false;
    Peer& peer = _peers[slot] = {.Progress = Challenged, .Deadline = _now + GraceSeconds};
    FillAtRandom(peer.Challenge);
    _links.Send(slot, {.Type = MessageType::Challenge, .Body = peer.Challenge});
}

void Switchboard::OnDisconnected(Slot slot) {
    Unseat(slot);
    _peers[slot] = {};
}

void Switchboard::OnReceived(Slot slot, relay::ByteView packet, bool isReliable) {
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

bool Switchboard::FromHost(Slot slot, const Message& message, bool isReliable) {
    if (message.Type != MessageType::Data && message.Type != MessageType::Left)
        return false;
    const Lobby& lobby = *_peers[slot].Room;
    // The host may not have heard yet that the guest is gone.
    const auto guest = lobby.Guests.find(message.Guest);
    if (guest == lobby.Guests.end())
        return true;

    // Either the host sends the guest away, or the guest has fallen too far behind; the host keeps
    // its own seat in both cases.
    if (message.Type == MessageType::Data && _links.Backlog(guest->second) < MostBacklog)
        _links.Send(guest->second, {.Body = message.Body}, isReliable);
    else
        Dismiss(guest->second);
    return true;
}

bool Switchboard::FromGuest(Slot slot, const Message& message, bool isReliable) {
    Peer& guest = _peers[slot];
    const std::optional<Slot> host = guest.Room->Host;
    guest.BytesThisSecond += relay::HeaderSize + message.Body.size();
    if (message.Type != MessageType::Data || !host || guest.BytesThisSecond > MostGuestBytesPerSecond ||
        _links.Backlog(*host) >= MostBacklog)
        return false;
    // The number comes from the sender's own record, not from its message, so a guest cannot pass
    // for another.
    _links.Send(*host, {MessageType::Data, guest.Guest, message.Body}, isReliable);
    return true;
}

bool Switchboard::Admit(Slot slot, relay::ByteView body) {
    const std::optional<relay::Proof> proof = relay::Proof::Read(body);
    Lobby* lobby = proof ? FindLobby(proof->Allocation) : nullptr;
    // The signature is checked before the seat is read, and against this connection's own
    // challenge, so a proof made for another connection does not fit.
    if (!lobby ||
        !relay::IsSignedBy(lobby->Place.KeyFor(proof->ConnectionData), _peers[slot].Challenge, proof->SignedChallenge))
        return false;
    const std::optional<Seat> seat = Seat::Read(proof->ConnectionData);
    if (!seat || _now > seat->ExpiresAt)
        return false;
    return seat->IsHost ? SeatHost(slot, *lobby) : SeatGuest(slot, *lobby, seat->AccountId);
}

bool Switchboard::SeatHost(Slot slot, Lobby& lobby) {
    if (lobby.Host)
        return false;
    lobby.Host = slot;
    _peers[slot] = {.Progress = Seated, .Room = &lobby};
    for (const auto& [id, guest] : lobby.Guests)
        Introduce(guest);
    return true;
}

bool Switchboard::SeatGuest(Slot slot, Lobby& lobby, const std::string& accountId) {
    // A player who comes back is not kept out by their own dead connection, and nobody fills a lobby alone.
    const auto older =
        std::ranges::find(lobby.Guests, accountId, [&](const auto& guest) { return _peers[guest.second].AccountId; });
    // Frees the older seat before the places are counted, so a player can return to a full lobby.
    if (older != lobby.Guests.end())
        Dismiss(older->second);
    if (lobby.Guests.size() >= lobby.MostGuests)
        return false;

    // Numbers move on instead of filling gaps, so a late message for a guest who left does not
    // reach a newcomer. 0 is skipped because it marks the host.
    do
        ++lobby.LastGuest;
    while (lobby.LastGuest == 0 || lobby.Guests.contains(lobby.LastGuest));
    lobby.Guests[lobby.LastGuest] = slot;
    _peers[slot] = {.Progress = Seated, .Room = &lobby, .Guest = lobby.LastGuest, .AccountId = accountId};
    if (lobby.Host)
        Introduce(slot);
    return true;
}

void Switchboard::Introduce(Slot slot) {
    const Peer& guest = _peers[slot];
    _links.Send(*guest.Room->Host, {MessageType::Joined, guest.Guest, BytesOf(guest.AccountId)});
    _links.Send(slot, {MessageType::Joined});
}

/// The peer still gets what was sent to it before.
void Switchboard::Dismiss(Slot slot) {
    if (_peers[slot].Progress == Leaving)
        return;
    Unseat(slot);
    _peers[slot] = {.Progress = Leaving, .Deadline = _now + GraceSeconds};
    _links.Disconnect(slot);
}

void Switchboard::Unseat(Slot slot) {
    Lobby* lobby = std::exchange(_peers[slot].Room, nullptr);
    if (!lobby)
        return;
    if (const GuestId guest = _peers[slot].Guest) {
        lobby->Guests.erase(guest);
        if (lobby->Host)
            _links.Send(*lobby->Host, {MessageType::Left, guest});
    } else {
        // Cleared before the guests go, so that the departing host is not sent a notice for each
        // of them.
        lobby->Host.reset();
        EndLobby(*lobby);
    }
}

void Switchboard::EndLobby(const Lobby& lobby) {
    while (!lobby.Guests.empty())
        Dismiss(lobby.Guests.begin()->second);
    // Copied, as erasing the lobby destroys the original. The callback runs without the lock, so
    // it may open or close lobbies.
    const relay::AllocationId id = lobby.Place.Id;
    _onLobbyEnded(id);
    const std::lock_guard lock(_lobbiesMutex);
    _lobbies.erase(id);
    _closing.erase(id);
}

Switchboard::Lobby* Switchboard::FindLobby(const relay::AllocationId& id) {
    const std::lock_guard lock(_lobbiesMutex);
    const auto found = _lobbies.find(id);
    // The pointer outlives the lock: adding to a map moves no entries, and lobbies are erased on
    // the relay's thread alone.
    return found != _lobbies.end() ? &found->second : nullptr;
}

// The condition runs under the lock and must not take it again. The separate list lets the caller
// end lobbies while going through it.
std::vector<const Switchboard::Lobby*> Switchboard::LobbiesWhere(const std::function<bool(const Lobby&)>& condition) {
    const std::lock_guard lock(_lobbiesMutex);
    std::vector<const Lobby*> lobbies;
    for (const auto& [id, lobby] : _lobbies) {
        if (condition(lobby))
            lobbies.push_back(&lobby);
    }
    return lobbies;
}

} // namespace pw::server
