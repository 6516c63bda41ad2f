/*
 * Passes despawns and ownership changes to the manager that spawned the object, and touches that
 * manager only while the object is spawned.
 */
#include "Platform/Net/NetworkObject.h"

#include "Platform/Net/Session/ServerSession.h"

namespace pw {

PW_QML_TYPE(NetworkObject)

NetworkManager* NetworkObject::Manager() const {
    return _manager;
}

void NetworkObject::Despawn() {
    if (_isSpawned)
        _manager->Server().Despawn(*this);
}

void NetworkObject::ChangeOwnership(ClientId newOwner) {
    if (!_isSpawned)
        throw InvalidOperationException("Only a spawned object can change its owner.");
    _manager->Server().ChangeOwnership(*this, newOwner);
}

void NetworkObject::OnDestroyed() {
    LeaveNetwork();
}

// Asks the session directly, because Server() would throw on a guest, where objects are destroyed
// too.
void NetworkObject::LeaveNetwork() {
    if (_isSpawned)
        _manager->_session->Despawn(*this);
}

} // namespace pw

#include "moc_NetworkObject.cpp"
