#pragma once

#include "Platform/Net/NetworkComponent.h"
#include "Platform/Net/NetworkManager.h"
#include "Platform/Net/Session/Protocol.h"

#include <deque>
#include <map>

namespace pw {

/// A host's transport whose guests say exactly what the test tells them to. A process has room for only one game, so
/// real guests need processes of their own. Guests count from 1, as their client ids do.
class ScriptedGuests final : public Transport {
public:
    /// Makes the guests pass for the same version of the game as `host`.
    void Imitate(const NetworkManager& host);

    ClientId Join(const std::string& payload);
    void Leave(ClientId guest) { _events.push_back({TransportEventType::Disconnect, guest}); }

    /// Makes the remote call that `target`, the only network component of its object, declares in that place.
    template <class... Args>
    void Call(ClientId guest, const NetworkComponent& target, unsigned call, const Args&... arguments) {
        Say(guest, StartMessage(MessageType::Call, target.NetworkObjectId(), 0u, call, arguments...));
    }

    /// The arguments of each such call that the guest has been sent.
    template <class... Args>
    std::vector<std::tuple<Args...>> Received(ClientId guest, const NetworkComponent& target, unsigned call) {
        std::vector<std::tuple<Args...>> calls;
        for (const Bytes& bytes : _received[guest][MessageType::Call]) {
            ByteReader reader(bytes);
            if (reader.Read<ObjectId>() == target.NetworkObjectId() && reader.Read<unsigned>() == 0 &&
                reader.Read<unsigned>() == call)
                calls.push_back(std::tuple<Args...>{reader.Read<Args>()...});
        }
        return calls;
    }

    /// None while the guest is connected.
    std::optional<std::string> DisconnectReason(ClientId guest);

    /// The packets sent to any guest since this was last called.
    std::vector<Bytes> TakePackets() { return std::exchange(_packets, {}); }
    /// For when this is a real guest's transport instead: hands it a packet as if from its server.
    void Deliver(Bytes packet) { _events.push_back({TransportEventType::Data, 1, std::move(packet)}); }

private:
    void Say(ClientId guest, const ByteWriter& message);

    bool Listen() override { return true; }
    bool Connect() override;
    void Send(PeerId peer, ByteView packet, Delivery) override;
    void Flush() override {}
    std::optional<TransportEvent> Poll() override;
    void Disconnect(PeerId peer) override { _received[peer][MessageType::Farewell].push_back(Bytes(4)); }
    bool HasConnections() const override { return false; }
    void Close() override {}

    std::uint32_t _fingerprint = 0;
    ClientId _lastGuest = 0;
    std::deque<TransportEvent> _events;
    std::vector<Bytes> _packets;
    std::map<PeerId, std::map<MessageType, std::vector<Bytes>>> _received;
};

} // namespace pw
