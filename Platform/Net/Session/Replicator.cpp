/*
 * Keeps the table of spawned network objects and translates between them and messages. An object
 * enters through Add, gets its spawn hooks from Announce once its variables are filled in, and
 * leaves through Remove. Templates, components, variables and calls travel as indices into lists,
 * so both peers must build those lists in the same order. Incoming changes and calls are first
 * resolved from such an address, and a call must also pass MayCall before its handler runs.
 */
#include "Platform/Net/Session/Replicator.h"

#include "Platform/Net/NetworkManager.h"
#include "Platform/Net/NetworkVariable.h"
#include "Platform/Scene/Scenes.h"

namespace pw {

namespace {

template <typename Range, typename Value>
std::size_t IndexOf(const Range& range, const Value& value) {
    // Gives the size of the range if the value is missing, which Create tests for.
    return static_cast<std::size_t>(std::find(range.begin(), range.end(), value) - range.begin());
}

template <typename T>
const T& ReadElement(ByteReader& message, const std::vector<T>& elements) {
    const auto index = message.Read<std::size_t>();
    // The index comes from the other peer, so it is checked before use.
    if (index >= elements.size())
        throw WireError("The message names something that its object does not have.");
    return elements[index];
}

} // namespace

Replicator::Replicator(NetworkManager& manager, std::vector<Template> templates)
    : _manager(manager), _templates(std::move(templates)) {}

NetworkObject* Replicator::Find(ObjectId id) const {
    const auto found = _objects.find(id);
    return found != _objects.end() ? found->second.Get() : nullptr;
}

NetworkObject* Replicator::FindPlayer(ClientId owner) const {
    for (const auto& [id, object] : _objects) {
        if (object && object->_isPlayerObject && object->_owner == owner)
            return object;
    }
    return nullptr;
}

// The result is a copy, so a caller can remove objects while walking through it.
std::vector<Ref<NetworkObject>> Replicator::All() const {
    std::vector<Ref<NetworkObject>> objects;
    for (const auto& [id, object] : _objects) {
        if (object)
            objects.push_back(object);
    }
    return objects;
}

std::vector<NetworkObject*> Replicator::UnspawnedSceneObjects() {
    std::vector<NetworkObject*> objects = Scenes::FindAll<NetworkObject>();
    // A scene key marks an object that was placed in a scene; those made from templates have none.
    std::erase_if(objects, [](const NetworkObject* object) { return object->SceneKey.empty() || object->_isSpawned; });
    return objects;
}

NetworkObject& Replicator::Create(const Template& source) const {
    const std::size_t index = IndexOf(_templates, source);
    if (index == _templates.size())
        throw ArgumentException(fmt::format("'{}' is not among the network manager's templates.", source.Name()));

    NetworkObject& object = Instantiate<NetworkObject>(source);
    if (!object.IsAlive())
        throw InvalidOperationException(fmt::format("'{}' destroyed itself before it was spawned.", source.Name()));
    // Remembered so that WriteSpawn can name the template to guests.
    object._templateIndex = index;
    object.Object().KeepAcrossScenes();
    return object;
}

// Enters the object in the table without running hooks, which leaves time to fill in its variables
// before Announce.
void Replicator::Add(NetworkObject& object, ObjectId id, ClientId owner, bool isPlayerObject) {
    object._manager = &_manager;
    object._id = id;
    object._owner = owner;
    object._isPlayerObject = isPlayerObject;
    object._isSpawned = true;
    // A scene object can be spawned again after a Remove, so the list is rebuilt each time. Its
    // order gives the components their index on the wire.
    object._components.clear();
    for (NetworkComponent* component : object.Object().GetComponentsInChildren<NetworkComponent>(true)) {
        component->_networkObject = &object;
        object._components.emplace_back(component);
    }
    _objects[id] = &object;
}

void Replicator::Announce(NetworkObject& object) {
    // Lets Remove run the despawn hooks only for objects whose spawn hooks ran.
    object._isAnnounced = true;
    RunHook(object, &NetworkComponent::OnSpawnedOnNetwork);
}

bool Replicator::Remove(NetworkObject& object) {
    // The flag is raised before the hooks run, so a hook that removes its own object gets false
    // here and does not recurse.
    if (!object._isSpawned || std::exchange(object._isDespawning, true))
        return false;
    if (std::exchange(object._isAnnounced, false))
        RunHook(object, &NetworkComponent::OnDespawnedFromNetwork);

    // Erased only after the hooks, which can therefore still find the object by its id.
    _objects.erase(object._id);
    object._isSpawned = false;
    object._isDespawning = false;
    // A scene object outlives its despawn and, with its flags reset, can be spawned anew. One made
    // from a template is destroyed.
    if (object.SceneKey.empty())
        object.Object().DestroyImmediate();
    return true;
}

void Replicator::SetOwner(NetworkObject& object, ClientId owner) const {
    // The new owner is in place before either hook runs. Setting the local client as owner again
    // runs both hooks.
    const ClientId previous = std::exchange(object._owner, owner);
    if (previous == _manager.LocalClientId())
        RunHook(object, &NetworkComponent::OnLostOwnership);
    if (owner == _manager.LocalClientId())
        RunHook(object, &NetworkComponent::OnGainedOwnership);
}

void Replicator::RunHook(const NetworkObject& object, void (NetworkComponent::*hook)()) {
    for (const Ref<NetworkComponent>& component : object._components) {
        // A component destroyed by an earlier hook is skipped, and an exception in one hook does
        // not keep the others from running.
        if (NetworkComponent* target = component)
            LogExceptions([&] { (target->*hook)(); });
    }
}

void Replicator::WriteSpawn(ByteWriter& message, const NetworkObject& object) {
    message.Write(object._id);
    message.Write(object._owner);
    message.Write(object._isPlayerObject);
    // True announces a template index, false a scene key; ReadOrigin branches on it.
    message.Write(object.SceneKey.empty());
    if (object.SceneKey.empty())
        message.Write(object._templateIndex);
    else
        message.Write(std::string(object.SceneKey));

    // Values are written without count or name. ReadSpawn walks the same components and variables
    // in the same order, so a difference between the peers would shift every value after it.
    for (const Ref<NetworkComponent>& component : object._components) {
        for (const NetworkVariableBase* variable : component->_variables)
            variable->WriteField(message);
    }
}

NetworkObject& Replicator::ReadSpawn(ByteReader& message) {
    const auto id = message.Read<ObjectId>();
    const auto owner = message.Read<ClientId>();
    const bool isPlayerObject = message.Read<bool>();
    // Checked before ReadOrigin, so a refused spawn has not created an object yet.
    if (id == NoObjectId || _objects.contains(id))
        throw WireError("The id of a spawn is not free.");

    NetworkObject& object = ReadOrigin(message);
    // Needed before the variables can be read, since Add collects the components that hold them.
    Add(object, id, owner, isPlayerObject);
    try {
        for (const Ref<NetworkComponent>& component : object._components) {
            for (NetworkVariableBase* variable : component->_variables)
                variable->ReadField(message);
        }
    } catch (const WireError&) {
        // Takes back the half-read object. It was never announced, so no despawn hook runs.
        Remove(object);
        throw;
    }
    return object;
}

NetworkObject& Replicator::ReadOrigin(ByteReader& message) const {
    if (message.Read<bool>()) {
        const Template& source = ReadElement(message, _templates);
        try {
            return Create(source);
        } catch (const Exception& error) {
            // Turned into a wire error so that the session treats it as a malformed message.
            throw WireError(error.what());
        }
    }

    const auto key = message.Read<std::string>();
    // Objects already spawned are left out, so a key cannot claim the same object twice.
    for (NetworkObject* object : UnspawnedSceneObjects()) {
        if (object->SceneKey == key)
            return *object;
    }
    throw WireError(fmt::format("No loaded scene holds the network object '{}'.", key));
}

void Replicator::WriteComponent(ByteWriter& message, const NetworkComponent& component) {
    const NetworkObject& object = *component._networkObject;
    message.Write(object._id);
    // The third component of object 7 is written as 7, 2; WriteAddress then adds the index of the
    // variable or call, such as 0 for the first.
    message.Write(IndexOf(object._components, &component));
}

void Replicator::WriteAddress(ByteWriter& message, const NetworkComponent& owner, const NetworkVariableBase& variable) {
    WriteComponent(message, owner);
    message.Write(IndexOf(owner._variables, &variable));
}

void Replicator::WriteAddress(ByteWriter& message, const NetworkComponent& owner, const RpcBase& call) {
    WriteComponent(message, owner);
    message.Write(IndexOf(owner._calls, &call));
}

NetworkComponent* Replicator::ReadComponent(ByteReader& message) const {
    const NetworkObject* object = Find(message.Read<ObjectId>());
    // A message for an object that is no longer in the table is quietly ignored, but a bad
    // component index on a known object is an error.
    return object ? ReadElement(message, object->_components).Get() : nullptr;
}

void Replicator::ReceiveVariable(ByteReader& message) const {
    if (const NetworkComponent* component = ReadComponent(message))
        ReadElement(message, component->_variables)->ReadDelta(message);
}

void Replicator::ReceiveCall(ByteReader& message, ClientId sender) const {
    const NetworkComponent* component = ReadComponent(message);
    if (!component)
        return;
    const RpcBase& call = *ReadElement(message, component->_calls);
    // Permission is settled before the receiver reads a single argument.
    if (!MayCall(*component, call, sender))
        throw WireError(fmt::format("It may not make this call on '{}'.", component->Name()));
    call._receiver(message, {sender});
}

bool Replicator::MayCall(const NetworkComponent& owner, const RpcBase& call, ClientId sender) const {
    // A call from the server is accepted by a guest unless it is aimed at the server, in which
    // case it runs only where this peer is the server.
    if (sender == ServerClientId)
        return call._target != SendTo::Server || _manager.IsServer();
    // A guest's call must be aimed at the server. If only the owner may make it and client 2 owns
    // the object, client 3 is refused; a call reserved for the server is refused from every guest.
    return call._target == SendTo::Server &&
           (call._senders == SentBy::Anyone || (call._senders == SentBy::Owner && sender == owner.OwnerClientId()));
}

} // namespace pw
