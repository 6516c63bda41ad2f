/*
 * Carries packets between a host and its guests over one link to a relay, wrapping each in a relay
 * message that names a guest. Poll takes events off the link, answers the relay's challenge
 * itself, and turns Joined, Left and Data messages into Connect, Disconnect and Data events. Peer
 * ids are handed out here and mapped to the relay's guest ids in the peer table, which sending,
 * receiving and disconnecting all consult.
 */
#include "Platform/Net/RelayTransport.h"

#include "Platform/Core/Log.h"

namespace pw {

using relay::MessageType;

RelayTransport::RelayTransport(RelayPass pass) : _pass(std::move(pass)), _link(_pass.Address, _pass.Port) {}

bool RelayTransport::Open(bool isHost) {
    Close();
    // AnswerChallenge copies the id into a fixed-size field without checking its length, so a
    // wrong size has to be refused here.
    if (_pass.AllocationId.size() != sizeof(relay::AllocationId) || _pass.Key.empty()) {
        Log::Error("The relay allocation is malformed.");
        return false;
    }
    _isHost = isHost;
    return _link.Connect();
}

void RelayTransport::Send(PeerId peer, ByteView packet, Delivery delivery) {
    const auto found = _peers.find(peer);
    if (found == _peers.end())
        return;
    if (relay::HeaderSize + packet.size() > relay::MaxMessageSize)
        Log::Error("A packet of {0} bytes is too large for the relay.", packet.size());
    else
        SendToRelay({MessageType::Data, found->second.Guest, packet}, delivery);
}

void RelayTransport::SendToRelay(const relay::Message& message, Delivery delivery) {
    _link.Send(_relay, message.Write(), delivery);
}

std::optional<TransportEvent> RelayTransport::Poll() {
    // Link events that mean nothing to the caller, such as a challenge, are used up here, so an
    // empty result means that the link has nothing more to give.
    while (const std::optional<TransportEvent> event = _link.Poll()) {
        if (std::optional<TransportEvent> result = OnLinkEvent(*event))
            return result;
    }
    return std::nullopt;
}

std::optional<TransportEvent> RelayTransport::OnLinkEvent(const TransportEvent& event) {
    switch (event.Type) {
    // The link's own connect is not reported: a peer exists for the caller only once the relay
    // sends Joined.
    case TransportEventType::Connect: _relay = event.Peer; break;
    case TransportEventType::Disconnect: return OnLinkLost();
    case TransportEventType::TransportFailure: return event;
    case TransportEventType::Data:
        if (const auto message = relay::Message::Read(event.Payload))
            return OnMessage(*message);
        break;
    }
    return std::nullopt;
}

std::optional<TransportEvent> RelayTransport::OnMessage(const relay::Message& message) {
    const std::optional<PeerId> peer = FindPeer(message.Guest);
    switch (message.Type) {
    case MessageType::Challenge: AnswerChallenge(message.Body); break;
    case MessageType::Proof: break;
    case MessageType::Joined:
        // Ids count up from 1 and Close does not reset them, so a stale id cannot name a later
        // peer.
        _peers[++_lastPeerId] = {message.Guest, {message.Body.begin(), message.Body.end()}};
        return TransportEvent{TransportEventType::Connect, _lastPeerId};
    case MessageType::Left:
        // This also confirms a host's own Disconnect. The peer is then already gone from the
        // table, so no second event is raised.
        _leaving.erase(message.Guest);
        if (!peer)
            break;
        _peers.erase(*peer);
        return TransportEvent{TransportEventType::Disconnect, *peer};
    case MessageType::Data:
        if (peer)
            return TransportEvent{TransportEventType::Data, *peer, {message.Body.begin(), message.Body.end()}};
        break;
    }
    return std::nullopt;
}

void RelayTransport::AnswerChallenge(ByteView challenge) {
    relay::Proof proof{.SignedChallenge = relay::Sign(_pass.Key, challenge), .ConnectionData = _pass.ConnectionData};
    std::ranges::copy(_pass.AllocationId, proof.Allocation.begin());
    SendToRelay({.Type = MessageType::Proof, .Body = proof.Write()});
}

TransportEvent RelayTransport::OnLinkLost() {
    Close();
    // For a guest the last id given out is its host's, or 0 if nobody has joined yet.
    return {_isHost ? TransportEventType::TransportFailure : TransportEventType::Disconnect, _lastPeerId};
}

void RelayTransport::Disconnect(PeerId peer) {
    // With the entry gone at once, data still arriving from this guest finds no peer and is
    // dropped.
    const auto entry = _peers.extract(peer);
    if (!entry)
        return;
    if (_isHost) {
        _leaving.insert(entry.mapped().Guest);
        SendToRelay({MessageType::Left, entry.mapped().Guest});
    } else {
        _link.Disconnect(_relay);
    }
}

bool RelayTransport::HasConnections() const {
    // A host stays connected while a departure is unconfirmed, so that a caller waiting on this
    // does not close the link too early.
    return _isHost ? !_peers.empty() || !_leaving.empty() : _link.HasConnections();
}

void RelayTransport::Close() {
    _link.Close();
    _peers.clear();
    _leaving.clear();
}

std::optional<std::string> RelayTransport::VerifiedIdentity(PeerId peer) const {
    const auto found = _peers.find(peer);
    return _isHost && found != _peers.end() ? std::optional(found->second.Identity) : std::nullopt;
}

std::optional<PeerId> RelayTransport::FindPeer(relay::GuestId guest) const {
    const auto found = std::ranges::find(_peers, guest, [](const auto& entry) { return entry.second.Guest; });
    return found != _peers.end() ? std::optional(found->first) : std::nullopt;
}

} // namespace pw
