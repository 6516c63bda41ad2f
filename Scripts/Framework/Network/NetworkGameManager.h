#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Net/NetworkManager.h"
#include "Platform/Net/Rpc.h"
#include "Scripts/Framework/Network/NetworkPlayer.h"
#include "Scripts/Framework/Network/SingletonNetworkComponent.h"

#include <map>

namespace pw {

/// Holds a match together on every peer: admits players, hands out the level, schedules the kick-off and passes each
/// network tick to the game. It stands in the game scene.
class NetworkGameManager : public SingletonNetworkComponent<NetworkGameManager> {
    Q_OBJECT

public:
    static constexpr int NoKickOff = -1;

    static inline Event<> ExitGameEvent;
    static inline Event<int> KickOffPlayTickSet;
    /// Raised on each peer after it has simulated its first tick at or past the kick-off tick.
    static inline Event<> KickOffPlayEvent;
    /// On the server. The player is none if the client has no player object.
    static inline Event<NetworkPlayer*> ClientLoadedLevelEvent;

    std::map<ClientId, Ref<NetworkPlayer>> ConnectedPlayers;
    int KickOffPlayTick = NoKickOff;
    /// The key of the level last loaded.
    std::string CurrentLevelName;

    Rpc<> EstablishClientRTTRpc{this, SendTo::Server, SentBy::Anyone, &NetworkGameManager::OnRoundTripProbe};
    Rpc<> ResponseToEstablishClientRTTRpc{this, SendTo::SpecifiedInParams, SentBy::Server,
                                          &NetworkGameManager::OnRoundTripAnswer};
    Rpc<int> SendKickoffTickRpc{this, SendTo::NotServer, SentBy::Server, &NetworkGameManager::OnKickOffTickSent};
    Rpc<std::optional<std::string>> SendLoadLevelRpc{this, SendTo::SpecifiedInParams, SentBy::Server,
                                                     &NetworkGameManager::OnLevelSent};
    Rpc<> ReportClientLoadedLevelRpc{this, SendTo::Server, SentBy::Anyone, &NetworkGameManager::OnLevelReported};

    /// Spawns the game-type manager on the server; false when the game names none.
    bool SetupGameManagerServer();
    /// Asks whoever runs the match to leave it.
    void ExitGame();
    /// On the server, also tells every guest.
    void SetKickOffPlayTick(int kickoffTick);
    /// Notes the key; the server also marks everyone not ready and tells the guests. Loading is the override's work.
    virtual void LoadLevel(std::string levelName);

    /// Throws if the client already has a player.
    void TrackConnectedPlayer(ClientId ownerClientId, NetworkPlayer& player);
    void UntrackConnectedPlayer(ClientId ownerClientId);

    /// None while the client has no player.
    template <typename K = NetworkPlayer>
    K* GetPlayerComponent(ClientId clientId) const {
        if (IsServer() && Network()->IsClientConnected(clientId)) {
            NetworkObject* object = Network()->GetPlayerObject(clientId);
            return object ? object->GetComponent<K>() : nullptr;
        }
        NetworkPlayer* player = FindTrackedPlayer(clientId);
        return player ? &dynamic_cast<K&>(*player) : nullptr;
    }

    template <typename K = NetworkPlayer>
    K* GetLocalPlayerComponent() const {
        return Network() ? GetPlayerComponent<K>(Network()->LocalClientId()) : nullptr;
    }

    static RpcParams PrepareRpcParamsForClient(ClientId clientId) { return PrepareRpcParamsForClients({clientId}); }
    static RpcParams PrepareRpcParamsForClients(std::vector<ClientId> clientIds) { return {std::move(clientIds)}; }
    /// The host included.
    RpcParams PrepareRpcParamsForAllClients() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnSpawnedOnNetwork() override;
    void OnDespawnedFromNetwork() override;

    /// An empty template when the match has no rules to run.
    virtual Template DetermineGameTypeManager() = 0;
    virtual void ServerFixedUpdate(float fixedDeltaTime) = 0;
    virtual void Tick(int tickNumber) = 0;
    virtual void OnTick();

    /// Admits a client whose payload holds an "account_details" object.
    virtual void OnConnectionApproval(const ConnectionApprovalRequest& request, ConnectionApprovalResponse& response);
    virtual void OnClientConnected(ClientId clientId);
    virtual void OnClientDisconnected(ClientId clientId);
    virtual void OnTransportEventServer(TransportEventType eventType, ClientId clientId);
    virtual void OnServerStarted();

    /// The JSON object that a payload holds; none if it holds anything else or is nested unreasonably deep.
    static std::optional<Json> ParsePayload(const std::string& payload);
    /// The "id" in `details`, or "Player_" and the client id where it is missing. None, with a warning, when the
    /// client may not use it: it is no text, it is the host's, or the transport knows the client as someone else.
    std::optional<std::string> ClaimedPlayerId(const ConnectionApprovalRequest& request, const Json& details) const;
    /// Links the two ids, first disconnecting an older connection of the same player.
    void LinkApprovedPlayer(const std::string& playerId, ClientId clientId);

private:
    void HookUpListeners();
    void UnhookListeners();
    NetworkPlayer* FindTrackedPlayer(ClientId clientId) const;
    static std::optional<ClientId> LinkedClient(const std::string& playerId);

    void OnRoundTripProbe(RpcSender sender);
    void OnRoundTripAnswer();
    void OnKickOffTickSent(int tick);
    void OnLevelSent(const std::optional<std::string>& levelKey);
    void OnLevelReported(RpcSender sender);
};

} // namespace pw
