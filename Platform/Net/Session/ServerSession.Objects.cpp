/*
 * Sends changes of state and calls to the guests while keeping each outbox in order. A spawn puts
 * an empty shared message into the outboxes, and SealSpawn fills it at a despawn or at Flush, so
 * it carries the object's latest values and owner. Until then SendVariable and ChangeOwnership
 * send nothing for that object. State goes to welcomed guests alone, calls also to approved ones.
 */
#include "Platform/Net/Session/ServerSession.h"

#include "Platform/Core/Log.h"
#include "Platform/Net/NetworkVariable.h"

namespace pw {

NetworkObject& ServerSession::Spawn(const Template& source, ClientId owner, bool isPlayerObject) {
    NetworkObject& object = _objects.Create(source);
    SpawnObject(object, owner, isPlayerObject);
    return object;
}

void ServerSession::SpawnObject(NetworkObject& object, ClientId owner, bool isPlayerObject) {
    const ObjectId id = ++_lastObjectId;
    _objects.Add(object, id, owner, isPlayerObject);
    const auto message = std::make_shared<Bytes>();
    // Reserves the place before the hooks run, so what they send follows the spawn: a hook that
    // sets a variable to 3 and makes a call leaves [spawn with 3, call].
    _pendingSpawns[id] = {&object, message};
    BroadcastState(message);
    Replicator::Announce(object);
}

void ServerSession::SealSpawn(ObjectId id) {
    const auto entry = _pendingSpawns.extract(id);
    // A second sealing finds no entry; an object already gone leaves the message empty.
    if (!entry || !entry.mapped().Object)
        return;
    ByteWriter message = StartMessage(MessageType::Spawn);
    Replicator::WriteSpawn(message, *entry.mapped().Object);
    *entry.mapped().Message = message.Take();
}

void ServerSession::Despawn(NetworkObject& object) {
    const ObjectId id = object.NetworkObjectId();
    // Has to happen while the object exists. Remove destroys it, which is also why the id was read
    // first.
    SealSpawn(id);
    if (_objects.Remove(object))
        BroadcastState(Share(StartMessage(MessageType::Despawn, id).Take()));
}

void ServerSession::ChangeOwnership(NetworkObject& object, ClientId owner) {
    if (object.OwnerClientId() == owner)
        return;
    if (!_pendingSpawns.contains(object.NetworkObjectId()))
        BroadcastState(Share(StartMessage(MessageType::Owner, object.NetworkObjectId(), owner).Take()));
    _objects.SetOwner(object, owner);
}

void ServerSession::SendVariable(const NetworkComponent& owner, const NetworkVariableBase& variable) {
    if (_guests.empty() || _pendingSpawns.contains(owner.NetworkObjectId()))
        return;
    ByteWriter message = StartMessage(MessageType::Variable);
    Replicator::WriteAddress(message, owner, variable);
    variable.WriteDelta(message);
    BroadcastState(Share(message.Take()));
}

void ServerSession::BroadcastState(const std::shared_ptr<const Bytes>& message) {
    for (auto& [id, guest] : _guests) {
        if (guest.Progress == Stage::Welcomed)
            guest.Messages.push_back(message);
    }
}

void ServerSession::SendCall(const NetworkComponent& owner, const RpcBase& call, SendTo target, ByteView arguments,
                             const RpcParams& params) {
    const auto isAddressed = [&](ClientId client) {
        if (target == SendTo::SpecifiedInParams)
            return std::ranges::find(params.Targets, client) != params.Targets.end();
        // With SendTo::Server this holds for the server alone, with the other targets for the
        // guests alone: there a guest gives false == false.
        return (client == ServerClientId) == (target == SendTo::Server);
    };

    const auto message = Share(CallMessage(owner, call, arguments));
    for (auto& [id, guest] : _guests) {
        if (guest.Progress != Stage::AwaitingHello && isAddressed(id))
            guest.Messages.push_back(message);
    }
    if (isAddressed(ServerClientId))
        RunCallLocally(*message);
}

// Through the wire form, so that the host's calls pass the same checks and fail the same way as a guest's.
void ServerSession::RunCallLocally(const Bytes& message) {
    // ReceiveCall expects the reader to be past the type with which the message begins.
    ByteReader reader(ByteView(message).subspan(sizeof(MessageType)));
    LogExceptions([&] { _objects.ReceiveCall(reader, ServerClientId); });
}

} // namespace pw
