/*
 * Answers a component's questions about its place in the network through the network object it
 * belongs to. Without one, the queries fall back to the singleton manager or to neutral values,
 * and only `GetNetworkObject` throws.
 */
#include "Platform/Net/NetworkComponent.h"

#include "Platform/Net/NetworkManager.h"
#include "Platform/Net/Rpc.h"

namespace pw {

PW_QML_BASE(NetworkComponent)

NetworkManager* NetworkComponent::Network() const {
    return _networkObject ? _networkObject->Manager() : NetworkManager::Singleton();
}

NetworkObject& NetworkComponent::GetNetworkObject() const {
    // Looks up through the parents while no object is assigned; the find is not stored, so the
    // other queries do not change.
    NetworkObject* object = _networkObject ? _networkObject.Get() : Object().GetComponentInParent<NetworkObject>();
    if (!object)
        throw MissingReferenceException(fmt::format("'{}' has no NetworkObject.", Name()));
    return *object;
}

bool NetworkComponent::IsSpawned() const {
    return _networkObject && _networkObject->IsSpawned();
}

bool NetworkComponent::IsServer() const {
    const NetworkManager* network = Network();
    return network && network->IsServer();
}

bool NetworkComponent::IsClient() const {
    const NetworkManager* network = Network();
    return network && network->IsClient();
}

bool NetworkComponent::IsOwner() const {
    // The spawn check has to come first: without an object `OwnerClientId` names the server, which
    // would make the server the owner.
    return IsSpawned() && OwnerClientId() == Network()->LocalClientId();
}

bool NetworkComponent::IsLocalPlayer() const {
    // `IsOwner` has already established that there is an object.
    return IsOwner() && _networkObject->IsPlayerObject();
}

ObjectId NetworkComponent::NetworkObjectId() const {
    return _networkObject ? _networkObject->NetworkObjectId() : NoObjectId;
}

ClientId NetworkComponent::OwnerClientId() const {
    return _networkObject ? _networkObject->OwnerClientId() : ServerClientId;
}

RpcParams NetworkComponent::AllGuests() const {
    RpcParams params;
    if (const NetworkManager* network = Network())
        params.Targets = network->ConnectedClientsIds();
    // Takes the server out of the list: server, 2 and 5 leaves 2 and 5.
    std::erase(params.Targets, ServerClientId);
    return params;
}

void NetworkComponent::OnDestroyed() {
    if (_networkObject)
        _networkObject->LeaveNetwork();
}

} // namespace pw

#include "moc_NetworkComponent.cpp"
