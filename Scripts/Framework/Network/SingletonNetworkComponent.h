#pragma once

#include "Platform/Net/NetworkComponent.h"
#include "Scripts/Framework/Singletons/SingletonLog.h"
#include "Scripts/Framework/Singletons/SingletonSlot.h"

namespace pw {

/// The properties of `SingletonNetworkComponent`, which as a template cannot declare any.
class SingletonNetworkComponentBase : public NetworkComponent {
    Q_OBJECT
    Q_PROPERTY(bool debugMode MEMBER _DebugMode)
    Q_PROPERTY(bool persistentSingleton MEMBER PersistentSingleton)

public:
    /// Whether the instance survives scene loads.
    bool PersistentSingleton = false;

protected:
    bool _DebugMode = false;
};

/// A network component that exists once. A second one destroys its own object in `OnCreated`, so an override calls
/// this one first and returns unless it `IsAlive()`.
template <class T>
class SingletonNetworkComponent : public SingletonLog<T, SingletonNetworkComponentBase> {
public:
    /// The instance, or none outside a match. Name a derived class to get it as that.
    template <class As = T>
    static Ref<As> Singleton() {
        return SingletonSlot<T>::template FindAs<As>();
    }

protected:
    void OnCreated() override {
        if (!SingletonSlot<T>::Claim(*this)) {
            Log::Error("{0}~ SingletonNetworkComponent of this type already exists!", TypeNameOf(*this));
            this->Object().DestroyImmediate();
        } else if (this->PersistentSingleton) {
            this->Object().KeepAcrossScenes();
        }
    }
};

} // namespace pw
