#pragma once

#include "Platform/Net/Session/NetworkSession.h"

namespace pw {

class ServerSession final : public NetworkSession {
public:
    ServerSession(NetworkManager& manager, std::shared_ptr<Transport> transport, bool isHost);

    /// Spawns the scene's objects and admits the host's own client; false if that client is refused.
    bool Start();

    bool IsServer() const override { return true; }
    bool IsClient() const override { return _isHost; }
    ClientId LocalClientId() const override { return ServerClientId; }

    std::vector<ClientId> ConnectedClientsIds() const;
    bool IsClientConnected(ClientId client) const;
    /// Lets go of a guest, approved or not. The game hears of it only if it was approved.
    void DisconnectClient(ClientId client, const std::string& reason);

    NetworkObject& Spawn(const Template& source, ClientId owner, bool isPlayerObject);
    void Despawn(NetworkObject& object) override;
    void ChangeOwnership(NetworkObject& object, ClientId owner);
    void SendVariable(const NetworkComponent& owner, const NetworkVariableBase& variable);
    void SendCall(const NetworkComponent& owner, const RpcBase& call, SendTo target, ByteView arguments,
                  const RpcParams& params) override;
    void Flush() override;

private:
    enum class Stage {
        AwaitingHello,
        /// Its welcome is written at the end of this frame and will cover every change of state until then.
        Approved,
        Welcomed,
    };

    struct Guest {
        PeerId Peer = 0;
        Stage Progress = Stage::AwaitingHello;
        double ConnectedAt = 0;
        int DroppedMessages = 0;
        Outbox Messages;
    };

    /// A spawn of this frame. Its message has its place in the outboxes but is written as late as possible.
    struct PendingSpawn {
        Ref<NetworkObject> Object;
        std::shared_ptr<Bytes> Message;
    };

    void OnConnected(PeerId peer) override;
    void OnDisconnected(PeerId peer) override;
    void OnMessage(PeerId peer, MessageType type, ByteReader& message) override;
    void OnMalformed(PeerId peer, const WireError& error) override;
    void DisconnectAll() override;

    std::optional<ClientId> FindClient(PeerId peer) const;
    void OnHello(ClientId client, PeerId peer, ByteReader& message);
    void OnPing(PeerId peer, ByteReader& message);
    ConnectionApprovalResponse Approve(const ConnectionApprovalRequest& request);
    void SpawnPlayer(ClientId client, const ConnectionApprovalResponse& response);
    void ReleaseObjectsOf(ClientId client);
    void DropSilentGuests();

    void SpawnObject(NetworkObject& object, ClientId owner, bool isPlayerObject);
    void SealSpawn(ObjectId id);
    void BroadcastState(const std::shared_ptr<const Bytes>& message);
    void RunCallLocally(const Bytes& message);
    Bytes WelcomeMessage(ClientId client) const;

    bool _isHost;
    std::map<ClientId, Guest> _guests;
    /// Dropped in this frame; their last messages have yet to be sent.
    std::vector<Guest> _leaving;
    std::map<ObjectId, PendingSpawn> _pendingSpawns;
    ClientId _lastClientId = ServerClientId;
    ObjectId _lastObjectId = NoObjectId;
};

} // namespace pw
