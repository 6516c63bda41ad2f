#pragma once

#include "Scripts/Framework/Singletons/SingletonSlot.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

/// The property of `FSM_SingletonMachine`, which as a template cannot declare any.
class FSM_SingletonMachineBase : public FSM_Machine {
    Q_OBJECT
    Q_PROPERTY(bool persistentMachine MEMBER m_PersistentMachine)

protected:
    bool m_PersistentMachine = false;
};

/// A machine that exists once. A second one destroys its own object and never starts.
template <class T>
class FSM_SingletonMachine : public FSM_SingletonMachineBase {
public:
    static inline bool DebugMode = false;

    static Ref<T> Singleton() {
        const Ref<T>& instance = SingletonSlot<T>::Find();
        if (!instance && DebugMode)
            Log::Error("{0}~ Could not find FSM_SingletonMachine of this type.", TypeName<T>());
        return instance;
    }

protected:
    void OnCreated() override {
        if (!SingletonSlot<T>::Claim(*this)) {
            Log::Error("{}~ FSM_SingletonMachine of this type already exists!", TypeNameOf(*this));
            Object().DestroyImmediate();
            return;
        }
        if (m_PersistentMachine)
            Object().KeepAcrossScenes();
        FSM_Machine::OnCreated();
    }
};

} // namespace pw
