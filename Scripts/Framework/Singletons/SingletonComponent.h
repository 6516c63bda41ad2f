#pragma once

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
class SingletonComponent : public SingletonComponentBase {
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

    static std::string Tag() { return TypeName<T>() + "~ "; }

protected:
    using Caller = std::source_location;

    void OnCreated() override {
        if (!SingletonSlot<T>::Claim(*this)) {
            DebugLogError("SingletonComponent of this type already exists!");
            Object().DestroyImmediate();
            return;
        }
        if (PersistentSingleton)
            Object().KeepAcrossScenes();
        Initialized = true;
    }

    void DebugLog(std::string_view message, Caller caller = Caller::current()) const {
        if (_DebugMode)
            Write(LogType::Log, message, caller);
    }
    void DebugLogWarning(std::string_view message, Caller caller = Caller::current()) const {
        Write(LogType::Warning, message, caller);
    }
    void DebugLogError(std::string_view message, Caller caller = Caller::current()) const {
        Write(LogType::Error, message, caller);
    }

private:
    static void Write(LogType type, std::string_view message, Caller caller) {
        Log::Write({type, Tag() + " " + std::string(message), caller});
    }
};

} // namespace pw
