/*
 * Queues events that Poll hands to the host in the order the test made them, and files what the
 * host sends by peer and message type, for the test to look up.
 */
#include "Tests/Gameplay/Bird/ScriptedGuests.h"

#include "Platform/Net/Session/NetworkSession.h"

namespace pw {

void ScriptedGuests::Imitate(const NetworkManager& host) {
    _fingerprint = NetworkSession::Fingerprint(host);
}

ClientId ScriptedGuests::Join(const std::string& payload) {
    _events.push_back({TransportEventType::Connect, ++_lastGuest});
    ByteWriter hello = StartMessage(MessageType::Hello);
    hello.WriteFixed(_fingerprint);
    hello.WriteBlock(Bytes(payload.begin(), payload.end()));
    Say(_lastGuest, hello);
    return _lastGuest;
}

// A reason sent before the disconnect wins: Disconnect files a farewell of its own, but only the
// first one is read. Asking about an unknown guest adds an empty entry, which reads as still
// connected.
std::optional<std::string> ScriptedGuests::DisconnectReason(ClientId guest) {
    const std::vector<Bytes>& farewells = _received[guest][MessageType::Farewell];
    return farewells.empty() ? std::nullopt : std::optional(ByteReader(farewells.front()).Read<std::string>());
}

void ScriptedGuests::Say(ClientId guest, const ByteWriter& message) {
    ByteWriter packet;
    packet.WriteBlock(message.Data());
    _events.push_back({TransportEventType::Data, guest, packet.Take()});
}

bool ScriptedGuests::Connect() {
    _events.push_back({TransportEventType::Connect, 1});
    return true;
}

// A packet is a run of blocks, each holding one message. The first byte is the message's type, and
// only what follows it is filed.
void ScriptedGuests::Send(PeerId peer, ByteView packet, Delivery) {
    _packets.emplace_back(packet.begin(), packet.end());
    for (ByteReader reader(packet); reader.Remaining() > 0;) {
        const ByteView message = reader.ReadBlock();
        _received[peer][MessageType{message.front()}].emplace_back(message.begin() + 1, message.end());
    }
}

std::optional<TransportEvent> ScriptedGuests::Poll() {
    if (_events.empty())
        return std::nullopt;
    const TransportEvent event = std::move(_events.front());
    _events.pop_front();
    return event;
}

} // namespace pw
