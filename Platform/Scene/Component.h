#pragma once

#include "Platform/Assets/Qml.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Event.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/String.h"
#include "Platform/Scene/SceneObject.h"

#include <QObject>

namespace pw {

/// A piece of behaviour on a scene object. An exception that leaves a hook is logged, and the frame goes on.
class Component : public QObject, public Mortal {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)

public:
    ~Component() override;

    /// Not available in the constructor.
    SceneObject& Object() const { return *_object; }
    /// The object's name.
    std::string Name() const { return _object->Name(); }

    template <class T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }

    template <class T>
    T& Require() const {
        return _object->Require<T>();
    }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// True between `OnEnabled` and `OnDisabled`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    void StopAllRoutines() { _routines.Renew(); }
    /// Ends when the object is deactivated or the routines are stopped.
    Lifetime RoutineLife() const { return _routines.Get(); }

protected:
    /// Once, when the object first becomes active, even if this component is disabled. Parents come before children.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first update, after the creation hooks of everything that came with it.
    virtual void OnStarted() {}
    virtual void OnFrameUpdate() {}
    virtual void OnLateFrameUpdate() {}
    /// Every `Time::FixedDeltaTime` of scaled time.
    virtual void OnPhysicsStep() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. Listeners and tasks need no clean-up here: they end with their owner.
    virtual void OnDestroyed() {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPaused(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Engine;
    friend class SceneObject;

    void RunDueHooks();
    void RunDestroyedHook();

    SceneObject* _object = nullptr;
    LifetimeScope _routines;
    /// The place in the engine's update list, while running.
    size_t _updateSlot = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
};

/// A timed routine: a member coroutine of a component that stops when the component's object is deactivated.
/// Calling it starts it. A routine that another awaits stops with that one. A default one is not running.
class Routine : public Task<> {
public:
    struct promise_type : detail::ValuePromise<void> {
        template <class Owner, class... Rest>
        promise_type(Owner& owner, Rest&...) {
            State->RunIn(owner.RoutineLife());
        }

        Routine get_return_object() { return Routine(State); }
    };

    Routine() = default;

    bool IsRunning() const { return !IsCompleted(); }
    void Stop() const { Cancel(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        if constexpr (std::is_same_v<Promise, promise_type>)
            coroutine.promise().State->Nested = _state;
        Task::await_suspend(coroutine);
    }

private:
    explicit Routine(std::shared_ptr<detail::TaskState> state) : Task(std::move(state)) {}
};

} // namespace pw
