#pragma once

#include "Platform/Net/NetworkObject.h"

namespace pw {

class NetworkManager;
class NetworkVariableBase;
class RpcBase;
struct RpcParams;

/// A component whose variables and remote calls, declared as its fields, reach its counterparts on other peers.
/// It needs a `NetworkObject` on its own object or on one above it.
class NetworkComponent : public Component {
    Q_OBJECT

public:
    /// The manager that spawned this component; before that, the game's. None when there is no manager.
    NetworkManager* Network() const;
    /// Throws when there is none.
    NetworkObject& GetNetworkObject() const;

    bool IsSpawned() const;
    bool IsServer() const;
    /// A host is both a server and a client.
    bool IsClient() const;
    bool IsHost() const { return IsServer() && IsClient(); }
    /// A client that is not the host.
    bool IsGuest() const { return IsClient() && !IsServer(); }
    bool IsOwner() const;
    /// Whether this is part of the local client's player object.
    bool IsLocalPlayer() const;

    /// `NoObjectId` until spawned.
    ObjectId NetworkObjectId() const;
    ClientId OwnerClientId() const;

    /// The server's guests, for a call that is sent to all of them at some times and to one at others.
    RpcParams AllGuests() const;

protected:
    /// On a guest, the variables already hold the server's values, and no change event was raised for them.
    virtual void OnSpawnedOnNetwork() {}
    /// The object still counts as spawned here: references to it resolve, and what it sends is delivered.
    virtual void OnDespawnedFromNetwork() {}
    virtual void OnGainedOwnership() {}
    virtual void OnLostOwnership() {}

    /// Despawns the object if it is still spawned. An override calls this first.
    void OnDestroyed() override;

private:
    friend class NetworkVariableBase;
    friend class Replicator;
    friend class RpcBase;

    Ref<NetworkObject> _networkObject;
    // In declaration order, which is how the wire names them.
    std::vector<NetworkVariableBase*> _variables;
    std::vector<RpcBase*> _calls;
};

} // namespace pw
