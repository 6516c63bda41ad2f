/*
 * Declares the guest's session, which deals with a single server and whose progress shows in two
 * fields: the server's peer id and the client id.
 */
#pragma once

#include "Platform/Net/Session/NetworkSession.h"

namespace pw {

class GuestSession final : public NetworkSession {
public:
    GuestSession(NetworkManager& manager, std::shared_ptr<Transport> transport);

    bool IsServer() const override { return false; }
    bool IsClient() const override { return true; }
    ClientId LocalClientId() const override { return _clientId; }

    void SendCall(const NetworkComponent& owner, const RpcBase& call, SendTo target, ByteView arguments,
                  const RpcParams& params) override;
    void Despawn(NetworkObject& object) override;
    void Flush() override;

private:
    void OnConnected(PeerId peer) override;
    void OnDisconnected(PeerId peer) override;
    void OnMessage(PeerId peer, MessageType type, ByteReader& message) override;
    void OnMalformed(PeerId peer, const WireError& error) override;
    void DisconnectAll() override;

    bool IsWelcomed() const { return _clientId != NoClientId; }
    void OnWelcome(ByteReader& message);
    void OnPong(ByteReader& message);
    void OnObjectMessage(MessageType type, ByteReader& message);
    void PingIfDue();
    void Leave();

    // Set by the first connect and emptied by DisconnectAll; while empty, nothing is queued or
    // sent.
    std::optional<PeerId> _server;
    // Stays NoClientId until a welcome was read in full.
    ClientId _clientId = NoClientId;
    Outbox _outbox;
    double _helloSentAt = 0;
    // Starting at 0 makes the first ping due as soon as the guest is welcomed.
    double _nextPingAt = 0;
    // Accepted pongs, counted no further than the settling number.
    int _pongCount = 0;
};

} // namespace pw
