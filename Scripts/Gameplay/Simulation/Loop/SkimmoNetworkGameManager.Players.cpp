/*
 * Decides who may join a match and keeps each joined player tied to a bird and a colour. The
 * server approves a connection against the session's payloads, then CreateBirdForPlayer gives the
 * player a new or kept bird, recorded in the player map, a colour slot and the tracked list.
 * StopTrackingSkimmoBird undoes those three together. Kicks run through the disconnect request,
 * which despawns the bird, then drops the session data and the connection.
 */
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkPlayer.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

namespace {

constexpr const char* LobbyFullReason = "LobbyFull";
constexpr const char* KickedReason = "KickedFromMatch";

SessionManager& Session() {
    return *SessionManager::Singleton();
}

// Parses the details only to learn whether they can be read; the result is thrown away. A
// JsonException becomes false, while other exceptions still reach the caller.
bool HasReadableBirdDetails(const Json& payload) {
    try {
        SkimmoBirdDetails::FromPayload(payload);
        return true;
    } catch (const JsonException&) {
        return false;
    }
}

} // namespace

void SkimmoNetworkGameManager::OnConnectionApproval(const ConnectionApprovalRequest& request,
                                                    ConnectionApprovalResponse& response) {
    const ClientId clientId = request.ClientNetworkId;
    DebugLog(fmt::format("OnConnectionApproval for client:{0} with payload:{1}", clientId, request.Payload));
    // The early returns below leave this cleared response as the answer, so an unreadable payload
    // or a missing player id is refused with no reason filled in.
    response = {};

    const std::optional<Json> payload = ParsePayload(request.Payload);
    if (!payload || !HasReadableBirdDetails(*payload)) {
        Log::Warning("Connection Rejected. Malformed payload from clientId:{0}.", clientId);
        return;
    }
    const std::optional<std::string> playerId = ClaimedPlayerId(request, *payload);
    if (!playerId)
        return;

    SessionManager& session = Session();
    // A player whose payload the session still holds already counts towards the limit, so they
    // skip the capacity check. With MaxPlayers at 4 and 4 payloads held, a fifth id gets
    // LobbyFull, while one of those four may connect again unless they were kicked.
    const bool isReturning = session.PlayersPayloadMap.contains(*playerId);
    if (!isReturning && session.GetPayloadCount() >= MatchDetails().MaxPlayers) {
        Log::Warning("Connection Rejected. Maximum player limit reached.");
        response.Reason = LobbyFullReason;
    } else if (_kickedPlayerIds.contains(*playerId)) {
        Log::Warning("Previously kicked player attempted to rejoin. Id:{0}", *playerId);
        response.Reason = KickedReason;
    } else {
        // Dropping the player's older connection may remove their payload, so the link comes first.
        LinkApprovedPlayer(*playerId, clientId);
        session.SetPayloadDetailsForPlayer(*playerId, *payload, false);
        Log::Info("Setting client:{0}, with playerId:{1}, with payload:{2}", clientId, *playerId, DumpJson(*payload));
        response.Approved = true;
        response.CreatePlayerObject = true;
    }
}

// Needs a player id linked to the client, which approval sets up before it asks for a player
// object. Without one the player is left with no bird.
void SkimmoNetworkGameManager::CreateBirdForPlayer(SkimmoNetworkPlayer& player) {
    if (!IsServer())
        return;
    const ClientId clientId = player.OwnerClientId();
    const std::optional<std::string> playerId = Session().GetPlayerIdForNetworkId(clientId);
    if (!playerId) {
        Log::Error("{0} ClientId:{1} does not exist in the payload map. Super problem.", Tag(), clientId);
        return;
    }

    // Null both when the player has no entry and when the entry's bird no longer resolves; either
    // way a new bird is spawned.
    SkimmoNetworkBird* bird = TryGetNetworkBirdForPlayerId(*playerId);
    if (bird) {
        Log::Info("Reconnecting player:{0} to existing bird:{1}", *playerId, bird->NetworkObjectId());
        // The kept bird only changes owner: it still has its colour slot and its place in the
        // tracked list, so neither is assigned again.
        bird->GetNetworkObject().ChangeOwnership(clientId);
    } else {
        bird = &SpawnBird(clientId);
        Log::Info("Creating new bird for player:{0}, bird:{1}", *playerId, bird->NetworkObjectId());
        // The rules take in the birds that are there when they spawn, and no others.
        if (GameTypeManager::Singleton())
            player.IsSpectating.SetValue(true);
        AssignColour(*bird, *playerId);
        TrackSkimmoBird(*bird);
    }

    // Runs for both branches, and for a new bird it replaces an entry that no longer resolved.
    _playerIdToNetworkBirdMap[*playerId] = *bird;
    bird->LinkBirdToPlayer(player);
    player.CurrentBirdReference.SetValue(*bird);
}

SkimmoNetworkBird& SkimmoNetworkGameManager::SpawnBird(ClientId owner) {
    return Network()->Spawn(_skimmoNetworkBirdTemplate, owner).Require<SkimmoNetworkBird>();
}

// Takes the lowest free slot, and its index becomes the palette id: with slots 0 and 2 taken, the
// next bird gets 1. When all are taken, the palette id is left as it was.
void SkimmoNetworkGameManager::AssignColour(SkimmoNetworkBird& bird, const std::string& playerId) {
    const auto slot = std::ranges::find_if(_playerColourIdentifiers, &std::string::empty);
    if (slot == _playerColourIdentifiers.end())
        return;
    *slot = playerId;
    bird.BirdColourPalleteId.SetValue(static_cast<int>(slot - _playerColourIdentifiers.begin()));
}

void SkimmoNetworkGameManager::TrackSkimmoBird(SkimmoNetworkBird& bird) {
    if (!IsServer())
        return;
    // A bird may be listed only once, since StopTrackingSkimmoBird makes a single Remove call for
    // it.
    if (TrackedSkimmoBirds.Contains(bird))
        Log::Error("Already Tracking SkimmoBird:{0}", bird.NetworkObjectId());
    else
        TrackedSkimmoBirds.Add(bird);
}

void SkimmoNetworkGameManager::StopTrackingSkimmoBird(SkimmoNetworkBird& bird) {
    if (!IsServer())
        return;
    // A second call for the same bird ends here, before it can touch the map or the colour slots.
    if (!TrackedSkimmoBirds.Remove(bird)) {
        Log::Error("Not Tracking SkimmoBird:{0}", bird.NetworkObjectId());
        return;
    }

    // The id is found through the map, so it must be read before the entry is erased. Emptying the
    // slot lets AssignColour hand that colour out again.
    const std::string playerId = GetPlayerIdForNetworkBird(bird);
    _playerIdToNetworkBirdMap.erase(playerId);
    std::ranges::replace(_playerColourIdentifiers, playerId, std::string());
}

// Runs on each peer that has this manager enabled. A host is both client and server, so it logs
// the change twice. A bird that does not resolve here ends the call without listing the birds.
void SkimmoNetworkGameManager::OnTrackedBirdsChanged(
    const NetworkListEvent<NetworkReference<SkimmoNetworkBird>>& change) {
    if (change.Type == NetworkListEventType::Clear) {
        DebugLog("Clearing all Tracked Birds.");
    } else if (const SkimmoNetworkBird* bird = change.Value.TryGet(Network())) {
        const char* verb = change.Type == NetworkListEventType::Add ? "tracking new" : "stopped tracking";
        if (IsClient())
            DebugLog(fmt::format("Client {0} Bird:{1}", verb, bird->NetworkObjectId()));
        if (IsServer())
            DebugLog(fmt::format("Server {0} Bird:{1}", verb, bird->NetworkObjectId()));
    } else {
        return;
    }
    LogTrackedBirds();
}

// Prints the owners' client ids, not the birds' object ids, so birds owned by clients 0 and 3
// appear as [0, 3].
void SkimmoNetworkGameManager::LogTrackedBirds() const {
    std::string owners;
    for (const auto& reference : TrackedSkimmoBirds) {
        if (const SkimmoNetworkBird* bird = reference.TryGet(Network()))
            owners.append(owners.empty() ? "" : ", ").append(std::to_string(bird->OwnerClientId()));
        else
            owners += "ERROR";
    }
    Log::Info("TrackedSkimmoBirds: [{0}]", owners);
}

void SkimmoNetworkGameManager::KickPlayer(ClientId networkId) {
    if (!IsServer())
        return;
    Log::Warning("Kicking Player with Id:{0}", networkId);
    // The id must be read before the disconnect, which unlinks the client. Approval compares
    // player ids, so the ban holds even when the player returns under another client id.
    if (const auto playerId = Session().GetPlayerIdForNetworkId(networkId))
        _kickedPlayerIds.insert(*playerId);
    RequestDisconnectClientRpc(networkId, KickedReason);
}

void SkimmoNetworkGameManager::KickBirdAndControllingPlayer(SkimmoNetworkBird& bird) {
    if (!IsServer())
        return;
    Log::Warning("Kicking bird with Id:{0}", bird.NetworkObjectId());
    if (const SkimmoNetworkPlayer* player = bird.ControllingPlayer()) {
        KickPlayer(player->OwnerClientId());
    } else {
        // With nobody controlling the bird there is no client to disconnect, so the payload and
        // the bird are removed directly. Dropping the payload frees the place it held in the
        // player count.
        Session().RemovePayloadDetailsForPlayerId(GetPlayerIdForNetworkBird(bird));
        bird.GetNetworkObject().Despawn();
    }
}

void SkimmoNetworkGameManager::OnDisconnectRequested(ClientId disconnectNetworkId,
                                                     const std::optional<std::string>& reason, RpcSender sender) {
    if (sender.Id != disconnectNetworkId && sender.Id != ServerClientId) {
        Log::Warning("Requesting Disconnect ID Mismatch, DisconnectRequestID:{0} RPCSender's ID:{1}",
                     disconnectNetworkId, sender.Id);
        return;
    }

    SessionManager& session = Session();
    // Looked up before UnLinkNetworkId below; the bird and the payload are both found by this id.
    const std::string playerId = session.GetPlayerIdForNetworkId(disconnectNetworkId).value_or("");
    if (SkimmoNetworkBird* bird = TryGetNetworkBirdForPlayerId(playerId))
        bird->GetNetworkObject().Despawn();

    // The host leaving ends the match for itself through ExitGame, so there is no separate client
    // to unlink or disconnect.
    if (disconnectNetworkId == ServerClientId) {
        ExitGame();
        return;
    }
    // Without a payload the player no longer counts as returning, so a later join must pass the
    // capacity check again.
    session.RemovePayloadDetailsForPlayerId(playerId);
    session.UnLinkNetworkId(disconnectNetworkId);
    Network()->DisconnectClient(disconnectNetworkId, reason.value_or(""));
}

SkimmoNetworkPlayer* SkimmoNetworkGameManager::GetLocalNetworkPlayer() const {
    return GetLocalPlayerComponent<SkimmoNetworkPlayer>();
}

// Null when the local player has not spawned, and also when that player has no current bird.
SkimmoNetworkBird* SkimmoNetworkGameManager::FindLocalNetworkBird() const {
    const SkimmoNetworkPlayer* player = GetLocalNetworkPlayer();
    return player ? player->CurrentBird() : nullptr;
}

SkimmoNetworkBird* SkimmoNetworkGameManager::GetLocalNetworkBird() const {
    SkimmoNetworkBird* bird = FindLocalNetworkBird();
    if (!bird)
        Log::Warning("Unable to find local player!");
    return bird;
}

std::vector<SkimmoNetworkBird*> SkimmoNetworkGameManager::Birds() const {
    std::vector<SkimmoNetworkBird*> birds;
    birds.reserve(TrackedSkimmoBirds.Count());
    for (const auto& reference : TrackedSkimmoBirds) {
        if (SkimmoNetworkBird* bird = reference.TryGet(Network()))
            birds.push_back(bird);
    }
    return birds;
}

SkimmoNetworkBird* SkimmoNetworkGameManager::TryGetNetworkBirdForPlayerId(const std::string& playerId) const {
    const auto found = _playerIdToNetworkBirdMap.find(playerId);
    return found == _playerIdToNetworkBirdMap.end() ? nullptr : found->second.TryGet(Network());
}

// The map is keyed by player, so this searches its values. It compares object ids, which works
// even for a reference that no longer resolves to a bird.
std::string SkimmoNetworkGameManager::GetPlayerIdForNetworkBird(const SkimmoNetworkBird& bird) const {
    for (const auto& [playerId, reference] : _playerIdToNetworkBirdMap) {
        if (reference.NetworkObjectId() == bird.NetworkObjectId())
            return playerId;
    }
    return {};
}

} // namespace pw
