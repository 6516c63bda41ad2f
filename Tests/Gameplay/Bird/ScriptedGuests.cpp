#include "Tests/Gameplay/Bird/ScriptedGuests.h"

#include "Platform/Scene/Engine.h"
#include "Platform/Scene/WorldObject.h"

namespace pw {

void ScriptedGuests::Imitate(const NetworkManager& host) {
    const auto overheard = std::make_shared<ScriptedGuests>();
    auto& guest = WorldObject::Create("Guest").AddComponent<NetworkManager>();
    guest.PlayerTemplate = host.PlayerTemplate;
    guest.NetworkTemplates = host.NetworkTemplates;
    guest.SetTransport(overheard);
    guest.StartClient();
    Engine::Step(0);
    guest.Object().Destroy();
    Engine::Step(0);
    _fingerprint = ByteReader(overheard->_received[1][MessageType::Hello].at(0)).ReadFixed<std::uint32_t>();
}

ClientId ScriptedGuests::Join(const std::string& payload) {
    _events.push_back({TransportEventType::Connect, ++_lastGuest});
    ByteWriter hello = StartMessage(MessageType::Hello);
    hello.WriteFixed(_fingerprint);
    hello.WriteBlock(Bytes(payload.begin(), payload.end()));
    Say(_lastGuest, hello);
    return _lastGuest;
}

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
