#pragma once

#include "Scripts/Framework/Singletons/SingletonLog.h"
#include "Scripts/Framework/Singletons/SingletonSlot.h"

namespace pw {

/// The properties of `SingletonComponent`, which as a template cannot declare any.
class SingletonComponentBase : public Component {
    Q_OBJECT
    Q_PROPERTY(bool debugMode MEMBER _DebugMode)
    Q_PROPERTY(bool persistentSingleton MEMBER PersistentSingleton)

public:
    /// Whether the instance survives scene loads.
    bool PersistentSingleton = false;

protected:
    bool _DebugMode = false;
};

/// A component that exists once. A second one destroys its own object in `OnCreated`, so an override begins:
///
///     SingletonComponent::OnCreated();
///     if (!IsAlive())
///         return;
template <class T>
class SingletonComponent : public SingletonLog<T, SingletonComponentBase> {
public:
    static inline bool Initialized = false;

    /// The instance; none, with a warning, if there is none. Name a derived class to get it as that.
    template <class As = T>
    static Ref<As> Singleton() {
        Ref<As> instance = TryGetSingleton<As>();
        if (!instance)
            Log::Warning("Could not find SingletonComponent of this type!");
        return instance;
    }

    /// The same without the warning, for callers to whom a missing instance is no fault.
    template <class As = T>
    static Ref<As> TryGetSingleton() {
        return SingletonSlot<T>::template FindAs<As>();
    }

protected:
    void OnCreated() override {
        if (!SingletonSlot<T>::Claim(*this)) {
            this->DebugLogError("SingletonComponent of this type already exists!");
            this->Object().DestroyImmediate();
            return;
        }
        if (this->PersistentSingleton)
            this->Object().KeepAcrossScenes();
        Initialized = true;
    }
};

} // namespace pw
