#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Net/NetworkObject.h"
#include "Platform/Net/NetworkTime.h"
#include "Platform/Net/Transport.h"
#include "Platform/Scene/Template.h"

#include <QStringList>
#include <memory>

namespace pw {

class NetworkSession;
class ServerSession;

struct ConnectionApprovalRequest {
    ClientId ClientNetworkId = ServerClientId;
    /// The client's `ConnectionData`: any bytes at all.
    std::string Payload;
    /// Who the transport knows the client to be, if it can tell.
    std::optional<std::string> VerifiedIdentity;
};

struct ConnectionApprovalResponse {
    bool Approved = false;
    bool CreatePlayerObject = false;
    /// In place of the manager's player template; it must be one of the manager's templates.
    std::optional<Template> PlayerTemplate;
    /// Becomes a refused client's `DisconnectReason`.
    std::string Reason;
};

/// One peer of a networked game: a server, a guest, or a host that is both a server and its own client 0.
///
/// At the start of each frame it handles what has arrived and then raises the ticks that are due. What the frame sent
/// leaves at its end, in the order in which it was sent.
class NetworkManager : public Component {
    Q_OBJECT
    Q_PROPERTY(int tickRate MEMBER TickRate)
    Q_PROPERTY(QString playerTemplate MEMBER PlayerTemplate)
    Q_PROPERTY(QStringList networkTemplates READ NetworkTemplateNames WRITE SetNetworkTemplateNames)

public:
    /// The most that a guest may send in one message, its connection data included.
    static constexpr std::size_t MaxGuestMessageSize = 64 * 1024;
    /// The reason given to a guest whose protocol, tick rate or templates differ from the server's.
    static constexpr const char* VersionMismatchReason = "VersionMismatch";

    /// The game's manager, which is the oldest one alive, or none.
    static NetworkManager* Singleton();

    int TickRate = 60;
    Template PlayerTemplate;
    /// What can be spawned besides the player template.
    std::vector<Template> NetworkTemplates;
    /// What this peer presents for approval.
    std::string ConnectionData;

    /// Decides on each client, the host's own included. Without a listener, everyone is admitted with a player object.
    Event<const ConnectionApprovalRequest&, ConnectionApprovalResponse&> ConnectionApprovalEvent;
    Event<> ServerStartedEvent;
    /// On the server for every approved client, once its player object is spawned; on a guest for itself.
    Event<ClientId> ClientConnectedEvent;
    /// On the server for an approved guest, before its player object despawns. On a guest for itself, when it is
    /// refused, thrown out or cut off; the guest then shuts down. Never raised by this peer's own `Shutdown`.
    Event<ClientId> ClientDisconnectedEvent;
    /// The transport stopped working; the peer then shuts down.
    Event<> TransportFailureEvent;
    /// On the server, when a connection opens or is lost, approved or not.
    Event<TransportEventType, ClientId> TransportConnectionEvent;
    /// Once for every tick of local time. Meanwhile `LocalTime()` stands at exactly that tick.
    Event<> TickEvent;

    /// Used from the next start on. A server without a transport runs with no socket.
    void SetTransport(std::shared_ptr<Transport> transport) { _transport = std::move(transport); }
    Transport* GetTransport() const { return _transport.get(); }

    /// Each logs why and returns false when it cannot start.
    bool StartHost();
    bool StartServer();
    bool StartClient();
    /// Stops ticks and incoming messages at once. At the end of the frame, delivers what was sent, despawns
    /// everything and closes the connections. Safe to call from any callback.
    void Shutdown();

    /// From a successful start until the shutdown is complete.
    bool IsListening() const { return _session != nullptr; }
    bool ShutdownInProgress() const;
    bool IsServer() const;
    bool IsClient() const;
    bool IsHost() const { return IsServer() && IsClient(); }
    /// A client that has been approved.
    bool IsConnectedClient() const;
    /// `NoClientId` on a guest that has not been approved yet.
    ClientId LocalClientId() const;
    /// What the server said when it last refused or disconnected this guest; empty if nothing. Cleared by a start.
    const std::string& DisconnectReason() const { return _disconnectReason; }

    /// On the server, the approved clients in order of id, the host included. Empty on a guest.
    std::vector<ClientId> ConnectedClientsIds() const;
    bool IsClientConnected(ClientId client) const;
    /// Server only. Does nothing for the host's own id or a client that is not connected.
    void DisconnectClient(ClientId client, const std::string& reason = {});

    /// Server only. Instantiates one of the manager's templates on every peer, where it outlives scene changes.
    /// Guests receive it with its variables as they stand at the end of this frame.
    NetworkObject& Spawn(const Template& source, ClientId owner = ServerClientId);
    NetworkObject* FindSpawned(ObjectId id) const;
    NetworkObject* GetPlayerObject(ClientId client) const;

    NetworkTime LocalTime() const;
    NetworkTime ServerTime() const;
    NetworkTimeSystem& TimeSystem() { return _time; }
    /// To the server's game loop and back, whatever lies between; 0 on a server.
    std::uint64_t RoundTripMilliseconds() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnAppQuit() override;

private:
    friend class GuestSession;
    friend class NetworkObject;
    friend class NetworkVariableBase;
    friend class RpcBase;

    QStringList NetworkTemplateNames() const;
    void SetNetworkTemplateNames(const QStringList& names);

    /// Throws on any other peer.
    ServerSession& Server() const;
    bool StartListening(bool isHost);
    bool PrepareToStart();
    void BeginFrame();
    void EndFrame();
    void FinishShutdown();
    void DrainClosingTransport();
    void CloseClosingTransport();

    std::shared_ptr<Transport> _transport;
    std::shared_ptr<NetworkSession> _session;
    /// The last session's transport, kept open until its farewells have arrived.
    std::shared_ptr<Transport> _closingTransport;
    double _closingDeadline = 0;
    std::string _disconnectReason;
    NetworkTimeSystem _time;
    int _lastTick = 0;
    bool _isTicking = false;
};

} // namespace pw
