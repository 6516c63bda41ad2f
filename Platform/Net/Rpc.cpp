/*
 * Registers a call with its component and passes sent arguments to the session.
 */
#include "Platform/Net/Rpc.h"

#include "Platform/Net/Session/NetworkSession.h"

namespace pw {

RpcBase::RpcBase(NetworkComponent* owner, SendTo target, SentBy senders, Receiver receiver)
    : _owner(*owner), _target(target), _senders(senders), _receiver(std::move(receiver)) {
    // The position in this list is the call's address on the wire, so the order must match on both
    // peers.
    owner->_calls.push_back(this);
}

void RpcBase::Send(ByteView arguments, const RpcParams& params) const {
    if (_owner.IsSpawned())
        _owner.Network()->_session->SendCall(_owner, *this, _target, arguments, params);
}

} // namespace pw
