#pragma once

#include "Platform/Core/Exception.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scenes.h"

namespace pw {

/// The one place for an instance of T, which every class derived from T shares. All single-instance bases use it.
template <class T>
class SingletonSlot {
public:
    /// The registered instance, or else the first on an active object, which is then registered.
    static const Ref<T>& Find() {
        if (!_instance && _missingAtRevision != Scenes::Revision()) {
            _instance = Scenes::Find<T>();
            _missingAtRevision = _instance ? 0 : Scenes::Revision();
        }
        return _instance;
    }

    /// The instance as a class derived from T. Throws if there is one of another class.
    template <class Derived>
    static Ref<Derived> FindAs() {
        T* instance = Find();
        Derived* derived = dynamic_cast<Derived*>(instance);
        if (instance && !derived)
            throw InvalidOperationException("The " + TypeName<T>() + " is no " + TypeName<Derived>() + ".");
        return derived;
    }

    /// For a creation hook: false if the slot belongs to another.
    static bool Claim(Component& candidate) {
        if (!Find())
            _instance = dynamic_cast<T*>(&candidate);
        return _instance.Get() == &candidate;
    }

private:
    static inline Ref<T> _instance;
    /// Spares the search while nothing in the scenes has changed.
    static inline std::uint64_t _missingAtRevision = 0;
};

} // namespace pw
