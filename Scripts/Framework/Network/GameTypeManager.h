#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Core/Task.h"
#include "Platform/Net/Rpc.h"
#include "Scripts/Framework/Network/ServerStateType.h"
#include "Scripts/Framework/Network/SingletonNetworkComponent.h"

namespace pw {

/// Carries one game type's rules through a match, and mirrors the server's phase and match details to the guests.
class GameTypeManager : public SingletonNetworkComponent<GameTypeManager> {
    Q_OBJECT

public:
    /// Raised by every write of the phase, also of the same one.
    static inline Event<ServerStateType> ServerGameStateChangedEvent;
    static inline Event<> RoundOverEvent;
    static inline Event<> RestartRoundEvent;

    Rpc<> RequestServerStateRpc{this, SendTo::Server, SentBy::Anyone, &GameTypeManager::OnServerStateRequested};
    Rpc<ServerStateType> SendServerStateRpc{this, SendTo::SpecifiedInParams, SentBy::Server,
                                            &GameTypeManager::OnServerStateSent};
    Rpc<> RequestMatchDetailsRpc{this, SendTo::Server, SentBy::Anyone, &GameTypeManager::OnMatchDetailsRequested};
    Rpc<std::optional<std::string>> SendMatchDetailsRpc{this, SendTo::SpecifiedInParams, SentBy::Server,
                                                        &GameTypeManager::OnMatchDetailsSent};
    Rpc<> EndRoundRpc{this, SendTo::Server, SentBy::Server, &GameTypeManager::EndRound};
    Rpc<> RestartRoundRpc{this, SendTo::Server, SentBy::Server, &GameTypeManager::RestartRound};

    ServerStateType CurrentServerState() const { return _CurrentServerState; }
    void SetCurrentServerState(ServerStateType state);
    /// Sets the phase; the server also tells every guest.
    void ChangeServerState(ServerStateType newState);

    virtual bool IsGameOver();
    /// The key of the level to play next.
    virtual Task<std::string> DetermineLevelKeyAsync();
    /// An override calls these two as well, since the server's states move on their events.
    virtual void EndRound();
    virtual void RestartRound();
    virtual Json CompileMatchResults();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() final;
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;

    virtual void ServerFixedUpdate(float /*fixedDeltaTime*/) {}
    virtual void OnKickOffPlay();
    virtual void OnClientConnected(ClientId clientId);
    virtual void OnClientDisconnected(ClientId clientId);
    virtual void OnMatchDetailsChanged();

private:
    void OnServerStateRequested(RpcSender sender);
    void OnServerStateSent(ServerStateType state);
    void OnMatchDetailsRequested(RpcSender sender);
    void OnMatchDetailsSent(const std::optional<std::string>& text);

    ServerStateType _CurrentServerState = ServerStateType::None;
};

} // namespace pw
