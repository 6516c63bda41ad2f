#include "Scripts/Framework/Session/SessionManager.h"

#include "Scripts/Framework/Session/IOnlineServices.h"

namespace pw {

PW_QML_TYPE(SessionManager)
PW_QML_TYPE(DedicatedSessionManager)
PW_QML_TYPE(StandaloneDedicatedSessionManager)
PW_QML_TYPE(ServicesDedicatedSessionManager)

void SessionManager::OnCreated() {
    SingletonComponent::OnCreated();
    if (!IsAlive())
        return;

    SetMatchDetailsPayload(Json::object());
    DebugLog("Forcing Production environment.");
    _CurrentEnvironment = ProductionEnvironmentConfig;
    if (!_CurrentEnvironment)
        DebugLogError("Environment ConfigData not set!");
}

Task<> SessionManager::InitializeServicesAsync() {
    const auto services = OnlineServices;
    if (!services || services->IsInitialized()) {
        ServicesInitializedEvent.Raise(services != nullptr);
        co_return;
    }

    try {
        const Task<> initialization = services->InitializeAsync(_CurrentEnvironment->EnvironmentName);
        co_await initialization;
    } catch (const std::exception&) {
        ServicesInitializedEvent.Raise(false);
        throw;
    }
    Log::Info("Successfully initialized Online Services.");
    ServicesInitializedEvent.Raise(true);
}

void SessionManager::SetMatchDetailsPayload(Json payload) {
    _matchDetailsPayload = std::move(payload);
    DebugLog(fmt::format("Updating MatchDetailsPayload:\n{0}", DumpJson(_matchDetailsPayload)));
    BroadcastMatchDetailsUpdated();
}

Json SessionManager::GetPayloadDetailsForPlayer(const std::string& playerId) const {
    if (PlayersPayloadMap.contains(playerId))
        return PlayersPayloadMap[playerId];
    DebugLogWarning(fmt::format("No payload for playerId: {0}", playerId));
    return Json::object();
}

void SessionManager::SetPayloadDetailsForPlayer(const std::string& playerId, Json playerDetails,
                                                bool overrideExisting) {
    DebugLog(fmt::format("Setting player Payload Data:{0}, with details:{1}", playerId, DumpJson(playerDetails)));
    if (overrideExisting || !PlayersPayloadMap.contains(playerId))
        PlayersPayloadMap[playerId] = std::move(playerDetails);
    else
        DebugLogWarning(fmt::format(
            "SetMatchmakerPayloadForPlayer, Player with Id: {0} already exists, not overriding..", playerId));
}

void SessionManager::RemovePayloadDetailsForPlayerId(const std::string& playerId) {
    if (playerId.empty())
        return;
    if (PlayersPayloadMap.erase(playerId) == 0)
        DebugLogWarning(fmt::format("No payload to remove for playerId:{0}", playerId));
    Log::Info("Removing PlayerPayloads for player:{0}, remaining PlayerPayloads:{1}", playerId, GetPayloadCount());
}

void SessionManager::RemovePayloadDetailsForClientId(ClientId clientId) {
    RemovePayloadDetailsForPlayerId(GetPlayerIdForNetworkId(clientId).value_or(""));
}

void SessionManager::LinkPlayerIdAndNetworkId(const std::string& playerId, ClientId networkId) {
    if (_playerNetworkIdMap.contains(playerId))
        UnLinkPlayerId(playerId);
    if (_networkPlayerIdMap.contains(networkId))
        UnLinkNetworkId(networkId);
    _playerNetworkIdMap[playerId] = networkId;
    _networkPlayerIdMap[networkId] = playerId;
}

void SessionManager::UnLinkPlayerId(const std::string& playerId) {
    const ClientId networkId = GetNetworkIdForPlayerId(playerId);
    _playerNetworkIdMap.erase(playerId);
    _networkPlayerIdMap.erase(networkId);
}

void SessionManager::UnLinkNetworkId(ClientId networkId) {
    if (const auto playerId = GetPlayerIdForNetworkId(networkId))
        UnLinkPlayerId(*playerId);
}

std::optional<std::string> SessionManager::GetPlayerIdForNetworkId(ClientId networkId) const {
    if (const auto found = _networkPlayerIdMap.find(networkId); found != _networkPlayerIdMap.end())
        return found->second;
    DebugLogWarning(fmt::format("GetPlayerIdForNetworkId, not tracking networkId:{0}", networkId));
    return std::nullopt;
}

ClientId SessionManager::GetNetworkIdForPlayerId(const std::string& playerId) const {
    if (const auto found = _playerNetworkIdMap.find(playerId); found != _playerNetworkIdMap.end())
        return found->second;
    DebugLogWarning(fmt::format("GetNetworkIdForPlayerId, not tracking playerId:{0}", playerId));
    return NoClientId;
}

void SessionManager::ResetPayloadAndIdMaps() {
    DebugLog("Clearing payload and id maps.");
    SessionConnectionType = NetworkConnectType::None;
    SetMatchDetailsPayload(Json::object());
    PlayersPayloadMap.clear();
    _networkPlayerIdMap.clear();
    _playerNetworkIdMap.clear();
}

} // namespace pw

#include "moc_SessionManager.cpp"
