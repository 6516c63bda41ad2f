#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

namespace pw {

namespace detail {
class TaskState;

struct LifetimeState {
    bool IsOver = false;
    std::vector<std::weak_ptr<TaskState>> Tasks;
};

[[noreturn]] void ThrowMissingReference(const std::type_info& type);
} // namespace detail

/// Tells whether something still exists. A default one never ends.
class Lifetime {
public:
    bool IsOver() const { return _state && _state->IsOver; }

private:
    friend class LifetimeScope;
    friend class detail::TaskState;
    std::shared_ptr<detail::LifetimeState> _state;
};

/// Owns a `Lifetime`. Ending it cancels the tasks that run in it. A copy starts a lifetime of its own.
class LifetimeScope {
public:
    LifetimeScope() = default;
    LifetimeScope(const LifetimeScope&) {}
    LifetimeScope& operator=(const LifetimeScope&) { return *this; }
    ~LifetimeScope() { End(); }

    Lifetime Get() const;
    bool IsOver() const { return _isOver; }
    void End();
    /// Ends what was handed out so far and begins anew.
    void Renew();

private:
    mutable Lifetime _lifetime;
    bool _isOver = false;
};

/// Base of anything that others refer to, that listens to events or that owns tasks.
/// When it dies its `Ref`s read as none, its listeners are dropped and its member coroutines are cancelled.
class Mortal {
public:
    Lifetime Life() const { return _life.Get(); }
    bool IsAlive() const { return !_life.IsOver(); }

protected:
    /// Dies ahead of the destructor. A class whose coroutines touch it while unwinding calls this in its own.
    void EndLife() { _life.End(); }

private:
    LifetimeScope _life;
};

/// A borrowed pointer to a `Mortal`. It reads as none once that is destroyed, and using none throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}

    T* Get() const { return _life.IsOver() ? nullptr : _target; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target)
            detail::ThrowMissingReference(typeid(T*));
        return target;
    }

private:
    T* _target = nullptr;
    Lifetime _life;
};

} // namespace pw
