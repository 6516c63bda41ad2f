#pragma once

#include "Platform/Net/NetworkManager.h"
#include "Platform/Net/Session/Protocol.h"
#include "Platform/Net/Session/Replicator.h"

namespace pw {

/// Everything that lasts from one start of a network manager to its shutdown.
class NetworkSession {
public:
    virtual ~NetworkSession() = default;

    /// Equal on two peers that can understand each other.
    static std::uint32_t Fingerprint(const NetworkManager& manager);

    virtual bool IsServer() const = 0;
    virtual bool IsClient() const = 0;
    virtual ClientId LocalClientId() const = 0;
    const Replicator& Objects() const { return _objects; }
    const std::shared_ptr<Transport>& GetTransport() const { return _transport; }

    /// Handles what has arrived.
    void Receive();
    /// Sends what the frame queued.
    virtual void Flush() = 0;

    virtual void SendCall(const NetworkComponent& owner, const RpcBase& call, SendTo target, ByteView arguments,
                          const RpcParams& params) = 0;
    virtual void Despawn(NetworkObject& object) = 0;

    bool IsStopping() const { return _isStopping; }
    /// Nothing is received from now on.
    void Stop() { _isStopping = true; }
    /// Sends what is queued, ends every connection and despawns every object, the newest first.
    void End();

protected:
    /// The transport has been started; a server may have none.
    NetworkSession(NetworkManager& manager, std::shared_ptr<Transport> transport);

    virtual void OnConnected(PeerId peer) = 0;
    virtual void OnDisconnected(PeerId peer) = 0;
    virtual void OnMessage(PeerId peer, MessageType type, ByteReader& message) = 0;
    virtual void OnMalformed(PeerId peer, const WireError& error) = 0;
    virtual void DisconnectAll() = 0;

    static double Now() { return RealTimeProvider::Current().RealTimeSinceStartup(); }
    static Bytes CallMessage(const NetworkComponent& owner, const RpcBase& call, ByteView arguments);

    /// Messages for one peer. They are shared, so that one can go to many and be filled in after it took its place.
    using Outbox = std::vector<std::shared_ptr<const Bytes>>;
    static std::shared_ptr<const Bytes> Share(Bytes message);
    void SendAndClear(PeerId peer, Outbox& outbox);
    void SendUnreliable(PeerId peer, const ByteWriter& message);

    NetworkManager& _manager;
    std::shared_ptr<Transport> _transport;
    Replicator _objects;

private:
    void HandleEvent(const TransportEvent& event);
    void HandlePacket(PeerId peer, ByteView packet);

    bool _isStopping = false;
};

} // namespace pw
