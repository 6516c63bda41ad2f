/*
 * Tracks each spawned player in the game manager under its owner's client id, and gives derived
 * classes a server-only physics step.
 */
#include "Scripts/Framework/Network/NetworkPlayer.h"

#include "Scripts/Framework/Network/NetworkGameManager.h"

namespace pw {

PW_QML_TYPE(NetworkPlayer)

std::string NetworkPlayer::Tag() const {
    return Name() + "~";
}

void NetworkPlayer::OnSpawnedOnNetwork() {
    NetworkGameManager::Singleton()->TrackConnectedPlayer(OwnerClientId(), *this);
    // Raised after tracking, so listeners can already find this player by client id.
    SpawnedEvent.Raise();
}

void NetworkPlayer::OnDespawnedFromNetwork() {
    // The game scene may already have been unloaded.
    if (const auto game = NetworkGameManager::Singleton())
        game->UntrackConnectedPlayer(OwnerClientId());
}

void NetworkPlayer::OnPhysicsStep() {
    if (IsServer())
        ServerFixedUpdate(Time::FixedDeltaTime);
}

} // namespace pw

#include "moc_NetworkPlayer.cpp"
