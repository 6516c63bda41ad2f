#pragma once

#include "Scripts/Framework/Session/IOnlineServices.h"
#include "Scripts/Framework/Session/SessionManager.h"
#include "Scripts/Framework/Session/SessionStatus.h"

namespace pw {

/// The session on a player's device: who the player is, and the ways to prepare a connection for the connect state.
/// What depends on a backend or on the game is a hook.
///
/// The bodies are split by duty: `.Account` and `.Connect`.
class ClientSessionManager : public SessionManager {
    Q_OBJECT
    Q_PROPERTY(QString matchToken MEMBER _matchToken)

public:
    using SessionStatus = pw::SessionStatus;

    static constexpr const char* LoopbackAddress = "127.0.0.1";
    static constexpr std::uint16_t DefaultGamePort = 8420;
    /// Where single player and LAN matches are hosted: the default, unless the command line names another.
    static std::uint16_t GamePort();

    static Ref<ClientSessionManager> Singleton() { return SessionManager::Singleton<ClientSessionManager>(); }

    /// The old status and the new.
    Event<const SessionStatus&, const SessionStatus&> SessionStatusChangedEvent;
    Event<> AccountPayloadChangedEvent;
    Event<> PlayerLogoutEvent;
    /// A connection flow has begun.
    Event<> NetworkSearchEvent;
    /// A connection flow has ended; true when the network is ready to be started.
    Event<bool> ConnectReadyEvent;

    bool IsAttemptingAuthentication = false;

    const SharedSessionStatus& CurrentSessionStatus() const { return _currentSessionStatus; }
    /// Ignores a status that equals the current one.
    void SetCurrentSessionStatus(SharedSessionStatus status);
    bool IsAuthenticated() const { return _currentSessionStatus->IsAuthenticated; }

    const Json& AccountPayload() const { return _accountPayload; }
    /// Both save the payload and tell the listeners.
    void SetAccountPayload(Json payload);
    void SetAccountPayloadProperty(const std::string& key, Json value);

    /// Refuses, in the status, while another attempt runs or without internet.
    Task<SharedSessionStatus> AuthenticatePlayer();
    /// Leaves the session status as it is. Forgetting deletes the stored account.
    virtual Task<bool> LogoutAsync(bool shouldForgetPlayer);

    // The connection flows. Each raises `NetworkSearchEvent` and, at its end, `ConnectReadyEvent`.
    /// A host listens on that address, and a client connects to it.
    Task<> ConnectLAN(NetworkConnectType connectionType, std::string ipAddress, std::uint16_t port, Json matchDetails);
    /// Hosts on the loopback address, as every single-player hole does.
    Task<> HostLocally(Json matchDetails);
    /// These two also fail their task when they fail.
    virtual Task<> HostRelayServer(Json matchDetails);
    virtual Task<> JoinRelayServer(std::string joinCode);
    /// Polls until the matchmaker finds a server or gives up.
    Task<> JoinMatchedPlayAsync(Ref<MatchPlayConfigData> matchPlayConfig);

    /// What this peer presents to the server for approval.
    void SetClientConnectPayload(const Json& clientPayload);
    std::string GetRelayJoinCode() const;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;

    /// Authenticates the player.
    virtual void OnServicesInitialized(bool success);
    virtual Task<SharedSessionStatus> AuthenticatePlayerAsync();
    virtual void LoadLocalAccountDetails() {}
    virtual void SaveLocalAccountDetails() {}
    /// The account as this device knows it, for the backend to merge.
    virtual Json GetAuthenticationPayload();
    /// Gets the backend's account on success, an empty object on a refusal, and none on a failure of the backend.
    virtual void HandleAuthenticatedPayload(const SessionStatus::Payload& payload);
    virtual Json GetConnectionPayload();

    // These two need a backend; without an override they fail.
    /// Yields the ticket's id.
    virtual Task<std::string> CreateMatchTicketTask(Ref<MatchPlayConfigData> matchPlayConfig);
    virtual Task<HostRelayData> AllocateRelayServerAndGetJoinCode(int maxConnections,
                                                                  std::optional<std::string> region);

    /// Throws `InvalidOperationException` when there are none.
    IOnlineServices& Services() const;
    Task<> SignInIfNeeded();

private:
    void OnAccountPayloadChanged();
    SharedSessionStatus ApplyStatus(SharedSessionStatus status);

    Task<JoinRelayData> JoinRelayServerFromJoinCode(std::string joinCode);
    Task<std::optional<MatchAssignment>> FindMatch(Ref<MatchPlayConfigData> matchPlayConfig);
    Task<std::optional<MatchAssignment>> GetStatusOfTicket(std::string ticketId);
    bool IsFinal(const MatchAssignment& assignment) const;
    void FinishConnecting(NetworkConnectType connectionType);

    SharedSessionStatus _currentSessionStatus = std::make_shared<SessionStatus>();
    Json _accountPayload = Json::object();
    /// Shown to a server that the matchmaker found.
    String _matchToken;
};

/// A client session without a backend.
class ServicesClientSessionManager : public ClientSessionManager {
    Q_OBJECT
};

} // namespace pw
