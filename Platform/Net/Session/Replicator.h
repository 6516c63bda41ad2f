#pragma once

#include "Platform/Net/NetworkComponent.h"
#include "Platform/Net/Rpc.h"
#include "Platform/Scene/Template.h"

#include <map>

namespace pw {

/// The objects spawned on one peer: their hooks, and their form on the wire. It sends nothing itself.
class Replicator {
public:
    /// `templates` is the same list on every peer.
    Replicator(NetworkManager& manager, std::vector<Template> templates);

    NetworkObject* Find(ObjectId id) const;
    NetworkObject* FindPlayer(ClientId owner) const;
    /// In the order in which they were spawned.
    std::vector<Ref<NetworkObject>> All() const;
    static std::vector<NetworkObject*> UnspawnedSceneObjects();

    /// Throws unless `source` is one of the templates.
    NetworkObject& Create(const Template& source) const;
    /// From here on the object counts as spawned. `Announce` then runs its spawn hooks.
    void Add(NetworkObject& object, ObjectId id, ClientId owner, bool isPlayerObject);
    static void Announce(NetworkObject& object);
    /// Runs the despawn hooks, then forgets the object and destroys it. False if that is already under way.
    bool Remove(NetworkObject& object);
    void SetOwner(NetworkObject& object, ClientId owner) const;

    static void WriteSpawn(ByteWriter& message, const NetworkObject& object);
    /// Creates or finds the object and adds it with its values, unannounced.
    NetworkObject& ReadSpawn(ByteReader& message);

    static void WriteAddress(ByteWriter& message, const NetworkComponent& owner, const NetworkVariableBase& variable);
    static void WriteAddress(ByteWriter& message, const NetworkComponent& owner, const RpcBase& call);
    /// Both ignore a message for an object that is gone, since it may have crossed the despawn.
    void ReceiveVariable(ByteReader& message) const;
    void ReceiveCall(ByteReader& message, ClientId sender) const;

private:
    NetworkObject& ReadOrigin(ByteReader& message) const;
    NetworkComponent* ReadComponent(ByteReader& message) const;
    bool MayCall(const NetworkComponent& owner, const RpcBase& call, ClientId sender) const;
    static void WriteComponent(ByteWriter& message, const NetworkComponent& component);
    static void RunHook(const NetworkObject& object, void (NetworkComponent::*hook)());

    NetworkManager& _manager;
    std::vector<Template> _templates;
    std::map<ObjectId, Ref<NetworkObject>> _objects;
};

} // namespace pw
