/*
 * Registers replicated variables with their component, then guards and sends their changes. Until
 * the component is spawned, any peer may write and nothing is sent, so initial values can be set
 * freely.
 */
#include "Platform/Net/NetworkVariable.h"

#include "Platform/Net/Session/ServerSession.h"

namespace pw {

NetworkVariableBase::NetworkVariableBase(NetworkComponent* owner, std::string_view name) : _owner(*owner), _name(name) {
    owner->_variables.push_back(this);
}

void NetworkVariableBase::RequireWriteAccess() const {
    if (_owner.IsSpawned() && !_owner.IsServer())
        throw InvalidOperationException(fmt::format("Only the server may write {}.", _name));
}

void NetworkVariableBase::SendDelta() const {
    if (_owner.IsSpawned())
        _owner.Network()->Server().SendVariable(_owner, *this);
}

} // namespace pw
