/*
 * Does the work common to all sessions: receiving, batching and shutting down. Receive polls the
 * transport and passes each event to the derived class, cutting packets into length-prefixed
 * messages first. SendAndClear and SendUnreliable write that same framing. Stop only sets a flag
 * that halts receiving, while End also disconnects and then despawns.
 */
#include "Platform/Net/Session/NetworkSession.h"

#include "Platform/Core/Log.h"

#include <ranges>

namespace pw {

namespace {

/// A flood may slow the game down, but cannot hold a frame for ever.
constexpr int MaxEventsPerFrame = 4096;
constexpr std::size_t MaxBatchSize = 32 * 1024;

// The order matters, because a spawn names its template by its index in this list.
std::vector<Template> TemplatesOf(const NetworkManager& manager) {
    std::vector<Template> templates = manager.NetworkTemplates;
    if (manager.PlayerTemplate.IsSet())
        templates.push_back(manager.PlayerTemplate);
    return templates;
}

} // namespace

NetworkSession::NetworkSession(NetworkManager& manager, std::shared_ptr<Transport> transport)
    : _manager(manager), _transport(std::move(transport)), _objects(manager, TemplatesOf(manager)) {}

void NetworkSession::Receive() {
    // A handler may stop the session, so the flag is tested before every poll. Events beyond the
    // limit wait for the next call.
    for (int count = 0; _transport && !_isStopping && count < MaxEventsPerFrame; ++count) {
        const std::optional<TransportEvent> event = _transport->Poll();
        if (!event)
            return;
        LogExceptions([&] { HandleEvent(*event); });
    }
}

void NetworkSession::HandleEvent(const TransportEvent& event) {
    switch (event.Type) {
    case TransportEventType::Data: HandlePacket(event.Peer, event.Payload); break;
    case TransportEventType::Connect: OnConnected(event.Peer); break;
    case TransportEventType::Disconnect: OnDisconnected(event.Peer); break;
    case TransportEventType::TransportFailure:
        Log::Error("The network transport failed.");
        Stop();
        _manager.TransportFailureEvent.Raise();
        break;
    }
}

void NetworkSession::HandlePacket(PeerId peer, ByteView packet) {
    // The packet is cut up completely before any message is handled, so one with broken framing
    // has no effect at all. An error inside a single message later costs only that message.
    std::vector<ByteView> messages;
    try {
        for (ByteReader reader(packet); reader.Remaining() > 0;) {
            messages.push_back(reader.ReadBlock());
            if (messages.back().empty())
                throw WireError("A message is empty.");
        }
    } catch (const WireError& error) {
        OnMalformed(peer, error);
        return;
    }

    for (const ByteView bytes : messages) {
        // An earlier message of the same packet, such as a farewell, may have stopped the session.
        if (_isStopping)
            return;
        try {
            ByteReader message(bytes);
            const auto type = static_cast<MessageType>(message.ReadFixed<std::uint8_t>());
            OnMessage(peer, type, message);
        } catch (const WireError& error) {
            OnMalformed(peer, error);
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
    }
}

void NetworkSession::End() {
    Stop();
    // Connections end before the objects go, so whatever despawn hooks do comes after the last
    // regular send.
    DisconnectAll();
    Flush();
    // A despawn hook may spawn or despawn other objects.
    for (auto objects = _objects.All(); !objects.empty(); objects = _objects.All()) {
        // A round that removes nothing, for instance because the objects left are already
        // despawning further up the stack, ends the loop, which would otherwise spin for ever.
        bool removedAny = false;
        for (const Ref<NetworkObject>& object : objects | std::views::reverse)
            removedAny |= object && _objects.Remove(*object);
        if (!removedAny)
            return;
    }
}

// FNV-1a.
std::uint32_t NetworkSession::Fingerprint(const NetworkManager& manager) {
    // Template names go in by list order, so two peers with the same templates in a different
    // order do not match. Their indices would name different templates.
    std::string description = fmt::format("{} {}", ProtocolVersion, manager.TickRate);
    for (const Template& source : TemplatesOf(manager))
        description += " " + source.Name();

    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : description)
        hash = (hash ^ byte) * 16777619u;
    return hash;
}

Bytes NetworkSession::CallMessage(const NetworkComponent& owner, const RpcBase& call, ByteView arguments) {
    ByteWriter message = StartMessage(MessageType::Call);
    Replicator::WriteAddress(message, owner, call);
    message.WriteBytes(arguments);
    return message.Take();
}

std::shared_ptr<const Bytes> NetworkSession::Share(Bytes message) {
    return std::make_shared<const Bytes>(std::move(message));
}

void NetworkSession::SendAndClear(PeerId peer, Outbox& outbox) {
    ByteWriter packet;
    for (const auto& message : std::exchange(outbox, {})) {
        // With 20000 bytes waiting, a message of 15000 would pass 32768, so the first part is sent
        // and a new packet begun. A message above the limit still goes out, in a packet of its
        // own.
        if (!packet.Data().empty() && packet.Data().size() + message->size() > MaxBatchSize)
            _transport->Send(peer, packet.Take(), Delivery::Reliable);
        packet.WriteBlock(*message);
    }
    if (!packet.Data().empty())
        _transport->Send(peer, packet.Data(), Delivery::Reliable);
}

void NetworkSession::SendUnreliable(PeerId peer, const ByteWriter& message) {
    ByteWriter packet;
    // Even a lone message needs its length in front, as HandlePacket expects blocks.
    packet.WriteBlock(message.Data());
    _transport->Send(peer, packet.Data(), Delivery::Unreliable);
}

} // namespace pw
