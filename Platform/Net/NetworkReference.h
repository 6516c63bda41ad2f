#pragma once

#include "Platform/Net/NetworkComponent.h"
#include "Platform/Net/NetworkManager.h"
#include "Platform/Net/Wire.h"

namespace pw {

/// Names the component `T` of a spawned object in a way that holds on every peer.
template <typename T>
class NetworkReference {
public:
    NetworkReference() = default;
    NetworkReference(const T* component) : _id(component ? component->NetworkObjectId() : NoObjectId) {}
    NetworkReference(const T& component) : NetworkReference(&component) {}

    /// The component, or none when the reference is empty or its object is not spawned on this peer.
    T* TryGet(const NetworkManager* network = NetworkManager::Singleton()) const {
        NetworkObject* object = network ? network->FindSpawned(_id) : nullptr;
        if (!object)
            return nullptr;
        // Finding a component casts each one on the object in turn, and every tick looks up every bird several times.
        if (_object.Get() != object || !_component) {
            _object = object;
            _component = object->GetComponent<T>();
        }
        return _component;
    }

    ObjectId NetworkObjectId() const { return _id; }
    bool operator==(const NetworkReference& other) const { return _id == other._id; }

    void Write(ByteWriter& writer) const { writer.Write(_id); }

    static NetworkReference Read(ByteReader& reader) {
        NetworkReference reference;
        reference._id = reader.Read<ObjectId>();
        return reference;
    }

private:
    ObjectId _id = NoObjectId;
    // What the id was last found to name.
    mutable Ref<NetworkObject> _object;
    mutable Ref<T> _component;
};

} // namespace pw
