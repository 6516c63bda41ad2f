/*
 * Ties the match manager to its life on the network and picks the templates that fit the match.
 * Spawning seeds the tick counters from network time before the base class runs, then sets up what
 * a host, client or guest needs; despawning undoes the host's connection and the screen blocker.
 * The session's match details drive both template choices.
 */
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

PW_QML_TYPE(SkimmoNetworkGameManager)

Ref<SkimmoNetworkGameManager> SkimmoNetworkGameManager::Singleton() {
    return NetworkGameManager::Singleton<SkimmoNetworkGameManager>();
}

void SkimmoNetworkGameManager::OnCreated() {
    NetworkGameManager::OnCreated();
    // The base call can leave this object no longer alive, in which case its children must not be
    // searched.
    if (!IsAlive())
        return;
    _levelAnchor = Object().FindChild("Level");
}

void SkimmoNetworkGameManager::OnEnabled() {
    NetworkGameManager::OnEnabled();
    TrackedSkimmoBirds.OnListChanged.Subscribe(this, &SkimmoNetworkGameManager::OnTrackedBirdsChanged);
}

void SkimmoNetworkGameManager::OnDisabled() {
    NetworkGameManager::OnDisabled();
    TrackedSkimmoBirds.OnListChanged.Unsubscribe(this, &SkimmoNetworkGameManager::OnTrackedBirdsChanged);
}

void SkimmoNetworkGameManager::OnSpawnedOnNetwork() {
    // Both tick counters start at the same tick, so nothing counts as a replay or look-ahead yet.
    const NetworkTime now = Network()->LocalTime();
    _tickRate = now.TickRate;
    _presentTick = now.Tick;
    _currentlySimulatingTick = now.Tick;

    NetworkGameManager::OnSpawnedOnNetwork();
    _screenSleepBlocker.emplace();
    // The host reports its own client as connected here, and OnDespawnedFromNetwork reports the
    // matching disconnect.
    if (IsHost())
        OnClientConnected(Network()->LocalClientId());
    if (IsClient() && _clientGameTemplate.IsSet())
        Instantiate(_clientGameTemplate);
    if (IsGuest()) {
        Log::Info("TrackedBirdCount on Spawn:{0}", TrackedSkimmoBirds.Count());
        LogTrackedBirds();
    }
}

void SkimmoNetworkGameManager::OnDespawnedFromNetwork() {
    NetworkGameManager::OnDespawnedFromNetwork();
    if (IsHost())
        OnClientDisconnected(Network()->LocalClientId());
    _screenSleepBlocker.reset();
}

const SkimmoMatchDetails& SkimmoNetworkGameManager::MatchDetails() {
    return SkimmoClientSessionManager::Singleton()->MatchDetails();
}

Template SkimmoNetworkGameManager::DetermineGameTypeManager() {
    switch (MatchDetails().GameMode) {
    case SkimmoGameModeType::SinglePlayer: return _singleplayerGameModeTemplate;
    case SkimmoGameModeType::FriendlyMatch: return _friendlyMatchGameModeTemplate;
    }
    // Reached only for a mode outside the cases above, which yields an empty template.
    return {};
}

Template SkimmoNetworkGameManager::DetermineSkimmoGameTypeManager() const {
    switch (MatchDetails().GameType) {
    case SkimmoGameType::Race: return _raceGameTypeTemplate;
    case SkimmoGameType::LowestFlaps: return _lowestFlapsGameTypeTemplate;
    }
    return {};
}

} // namespace pw

#include "moc_SkimmoNetworkGameManager.cpp"
