#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Net/NetworkIds.h"
#include "Scripts/Framework/Session/SessionConfigData.h"
#include "Scripts/Framework/Singletons/SingletonComponent.h"

#include <map>

namespace pw {

class IOnlineServices;

enum class NetworkConnectType { None, Client, Host, Standalone, Dedicated };

/// Knows how this peer is connected, what match is being set up or played, and on a server who the clients are.
class SessionManager : public SingletonComponent<SessionManager> {
    Q_OBJECT
    Q_PROPERTY(pw::EnvironmentConfigData* productionEnvironmentConfig MEMBER ProductionEnvironmentConfig)
    Q_PROPERTY(pw::EnvironmentConfigData* developmentEnvironmentConfig MEMBER DevelopmentEnvironmentConfig)

public:
    static inline Event<> MatchDetailsUpdatedEvent;
    /// Whether the online services are up.
    Event<bool> ServicesInitializedEvent;

    /// The one that is used, in every build.
    Ref<EnvironmentConfigData> ProductionEnvironmentConfig;
    Ref<EnvironmentConfigData> DevelopmentEnvironmentConfig;
    /// Without them, only direct connections work.
    std::shared_ptr<IOnlineServices> OnlineServices;

    NetworkConnectType SessionConnectionType = NetworkConnectType::None;
    /// What each player sent when connecting, by player id.
    Json PlayersPayloadMap = Json::object();

    /// Whoever changes it in place calls `BroadcastMatchDetailsUpdated` if listeners should know.
    Json& MatchDetailsPayload() { return _matchDetailsPayload; }
    void SetMatchDetailsPayload(Json payload);
    static void BroadcastMatchDetailsUpdated() { MatchDetailsUpdatedEvent.Raise(); }

    /// An empty object, with a warning, for an unknown player.
    Json GetPayloadDetailsForPlayer(const std::string& playerId) const;
    void SetPayloadDetailsForPlayer(const std::string& playerId, Json playerDetails, bool overrideExisting);
    /// Does nothing for an empty id.
    void RemovePayloadDetailsForPlayerId(const std::string& playerId);
    void RemovePayloadDetailsForClientId(ClientId clientId);
    int GetPayloadCount() const { return static_cast<int>(PlayersPayloadMap.size()); }

    // These two always mirror each other.
    const std::map<ClientId, std::string>& NetworkPlayerIdMap() const { return _networkPlayerIdMap; }
    const std::map<std::string, ClientId>& PlayerNetworkIdMap() const { return _playerNetworkIdMap; }

    /// Replaces the links that either side had.
    void LinkPlayerIdAndNetworkId(const std::string& playerId, ClientId networkId);
    void UnLinkPlayerId(const std::string& playerId);
    void UnLinkNetworkId(ClientId networkId);
    /// None, with a warning, when it is not linked.
    std::optional<std::string> GetPlayerIdForNetworkId(ClientId networkId) const;
    /// `NoClientId`, with a warning, when it is not linked.
    ClientId GetNetworkIdForPlayerId(const std::string& playerId) const;

    /// Back to the state before any connection.
    virtual void ResetPayloadAndIdMaps();

    /// Raises `ServicesInitializedEvent` however it ends.
    Task<> InitializeServicesAsync();

protected:
    void OnCreated() override;

private:
    Json _matchDetailsPayload = Json::object();
    std::map<ClientId, std::string> _networkPlayerIdMap;
    std::map<std::string, ClientId> _playerNetworkIdMap;
    Ref<EnvironmentConfigData> _CurrentEnvironment;
};

/// The session of a server that has no player of its own.
class DedicatedSessionManager : public SessionManager {
    Q_OBJECT
};

class StandaloneDedicatedSessionManager : public DedicatedSessionManager {
    Q_OBJECT
};

class ServicesDedicatedSessionManager : public DedicatedSessionManager {
    Q_OBJECT
};

} // namespace pw
