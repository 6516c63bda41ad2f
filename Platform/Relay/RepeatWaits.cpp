#include "Platform/Relay/RepeatWaits.h"

#include <enet/enet.h>
#include <enet/time.h>

#include <algorithm>
#include <span>

namespace pw {

namespace {

template <class Visit>
void ForEachCommand(ENetList& list, const Visit& visit) {
    for (ENetListIterator node = enet_list_begin(&list); node != enet_list_end(&list); node = enet_list_next(node))
        visit(*reinterpret_cast<ENetOutgoingCommand*>(node));
}

void BoundRepeatWaits(ENetPeer& peer) {
    const auto bound = [&peer](ENetOutgoingCommand& command) {
        // ENet sets the limit to `timeoutLimit` times the first wait, when it first sends the message.
        const enet_uint32 firstWait = command.roundTripTimeoutLimit / std::max<enet_uint32>(peer.timeoutLimit, 1);
        command.roundTripTimeout = std::min(command.roundTripTimeout, std::max(LongestRepeatWaitMs, firstWait));
    };
    // A message whose wait ran out waits among these to be sent again.
    ForEachCommand(peer.outgoingCommands, bound);
    if (enet_list_empty(&peer.sentReliableCommands))
        return;

    // ENet looks at the waits only once `nextTimeout` has come, which it worked out from a doubled wait.
    enet_uint32 due = peer.nextTimeout;
    ForEachCommand(peer.sentReliableCommands, [&](ENetOutgoingCommand& command) {
        bound(command);
        const enet_uint32 end = command.sentTime + command.roundTripTimeout;
        if (ENET_TIME_LESS(end, due))
            due = end;
    });
    peer.nextTimeout = due;
}

} // namespace

void BoundRepeatWaits(_ENetHost& host) {
    for (ENetPeer& peer : std::span(host.peers, host.peerCount)) {
        if (peer.state != ENET_PEER_STATE_DISCONNECTED)
            BoundRepeatWaits(peer);
    }
}

} // namespace pw
