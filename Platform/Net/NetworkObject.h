#pragma once

#include "Platform/Net/NetworkIds.h"
#include "Platform/Scene/Component.h"

#include <string>
#include <vector>

namespace pw {

class NetworkComponent;
class NetworkManager;

/// Makes its scene object one that exists on every peer, with the network components on it and below it.
/// It comes from one of the manager's templates (`NetworkManager::Spawn`) or stands in a scene under a `sceneKey`.
class NetworkObject : public Component {
    Q_OBJECT
    Q_PROPERTY(QString sceneKey MEMBER SceneKey)
    Q_PROPERTY(bool dontDestroyWithOwner MEMBER DontDestroyWithOwner)

public:
    /// Set on an object that every peer loads with its scene. The server spawns it when it starts, and a guest finds
    /// its own copy by this key.
    String SceneKey;
    /// When the owner disconnects, the object passes to the server instead of despawning.
    bool DontDestroyWithOwner = false;

    bool IsSpawned() const { return _isSpawned; }
    /// Both ids keep their value after a despawn.
    ObjectId NetworkObjectId() const { return _id; }
    ClientId OwnerClientId() const { return _owner; }
    /// Whether this is the object made for its owner when the connection was approved.
    bool IsPlayerObject() const { return _isPlayerObject; }
    /// The manager that spawned it, if any.
    NetworkManager* Manager() const;

    /// Server only. Takes the object off every peer, then destroys it at once unless it belongs to a scene, so
    /// that a successor can be spawned in the same frame. Does nothing when it is not spawned.
    void Despawn();
    /// Server only.
    void ChangeOwnership(ClientId newOwner);
    void RemoveOwnership() { ChangeOwnership(ServerClientId); }

protected:
    void OnDestroyed() override;

private:
    friend class NetworkComponent;
    friend class Replicator;

    /// Despawns an object that is being destroyed, while its components are still whole.
    void LeaveNetwork();

    Ref<NetworkManager> _manager;
    std::vector<Ref<NetworkComponent>> _components;
    ObjectId _id = NoObjectId;
    ClientId _owner = ServerClientId;
    std::size_t _templateIndex = 0;
    bool _isPlayerObject = false;
    bool _isSpawned = false;
    /// Between its spawn hooks and its despawn hooks.
    bool _isAnnounced = false;
    bool _isDespawning = false;
};

} // namespace pw
