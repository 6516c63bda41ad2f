#pragma once

#include "Platform/Core/Lifetime.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>
#include <variant>

namespace pw {

/// Thrown into whoever awaits a cancelled task. It is no `std::exception`: unless caught by name, it quietly cancels
/// the awaiter as well. Use `Finally` for what must happen either way.
struct TaskCancelled {};

template <class T = void>
class Task;

namespace detail {

class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Running, Succeeded, Failed, Cancelled };

    virtual ~TaskState() = default;

    Status CurrentStatus() const { return _status; }
    bool IsCompleted() const { return _status != Status::Running; }
    /// Whether a coroutine is suspended here and may still go on.
    bool IsWaiting() const { return _suspended && !_life.IsOver(); }

    void RunIn(Lifetime life);
    /// Parks the coroutine. The state returned keeps it until `Resume`; none means that it was cancelled instead.
    std::shared_ptr<TaskState> Suspend(std::coroutine_handle<> coroutine);
    void Resume();
    /// Unwinds a suspended coroutine at once, and a running one at its next suspension.
    void Cancel();
    /// Records the outcome and wakes the awaiters. No error means success.
    void Complete(std::exception_ptr error);

    /// Resumes `waiter` when this completes.
    void AddAwaiter(std::shared_ptr<TaskState> waiter) { _awaiters.push_back(std::move(waiter)); }
    void ThrowIfUnsuccessful();

    bool IsCoroutine = false;
    /// A routine that this coroutine awaits, and that therefore stops with it.
    std::weak_ptr<TaskState> Nested;

private:
    void ReportIfUnobserved();

    Status _status = Status::Running;
    std::coroutine_handle<> _suspended;
    Lifetime _life;
    std::exception_ptr _error;
    std::vector<std::shared_ptr<TaskState>> _awaiters;
    bool _isCancelRequested = false;
    bool _isFailureObserved = false;
    int _handles = 0;

    friend class TaskHandle;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Value;
};

/// Counts who could still look at a task, so that a failure is logged as soon as nobody can.
class TaskHandle {
public:
    explicit TaskHandle(std::shared_ptr<TaskState> state);
    TaskHandle(const TaskHandle& other) : TaskHandle(other._state) {}
    TaskHandle& operator=(TaskHandle other);
    ~TaskHandle();

    bool IsCompleted() const { return _state->IsCompleted(); }
    bool IsCompletedSuccessfully() const { return _state->CurrentStatus() == TaskState::Status::Succeeded; }
    bool IsFaulted() const { return _state->CurrentStatus() == TaskState::Status::Failed; }
    bool IsCancelled() const { return _state->CurrentStatus() == TaskState::Status::Cancelled; }

    /// Stops the coroutine where it waits. Nothing happens to a completed task.
    void Cancel() const { _state->Cancel(); }

protected:
    std::shared_ptr<TaskState> _state;
};

/// What every coroutine of the game has in common; awaitables suspend through it.
struct PromiseBase {
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_resume() const noexcept {}

        // The locals go first: an awaiter may destroy what they refer to.
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> coroutine) const noexcept {
            const auto state = std::move(coroutine.promise().State);
            const auto error = std::move(coroutine.promise().Error);
            coroutine.destroy();
            state->Complete(error);
        }
    };

    explicit PromiseBase(std::shared_ptr<TaskState> state) : State(std::move(state)) { State->IsCoroutine = true; }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { Error = std::current_exception(); }

    std::shared_ptr<TaskState> State;
    std::exception_ptr Error;
};

template <class T>
struct ValuePromise : PromiseBase {
    ValuePromise() : PromiseBase(std::make_shared<TaskResult<T>>()) {}
    void return_value(T value) { static_cast<TaskResult<T>&>(*State).Value.emplace(std::move(value)); }
};

template <>
struct ValuePromise<void> : PromiseBase {
    ValuePromise() : PromiseBase(std::make_shared<TaskResult<void>>()) {}
    void return_void() {}
};

} // namespace detail

/// The result of a coroutine that starts at once and runs on the main thread. Any number may await it; dropping it
/// lets it run on, and a failure that nobody saw is logged. If the coroutine is a member of a `Mortal` (or takes one
/// as its first argument) it is cancelled when that dies. Take arguments by value.
template <class T>
class Task : public detail::TaskHandle {
public:
    struct promise_type : detail::ValuePromise<T> {
        promise_type() = default;

        template <class First, class... Rest>
        promise_type(First& first, Rest&...) {
            if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, const Mortal*>)
                this->State->RunIn(first.Life());
        }

        Task get_return_object() { return Task(this->State); }
    };

    /// A task that has already succeeded, with the default value.
    Task() : TaskHandle(std::make_shared<detail::TaskResult<T>>()) {
        State().Value.emplace();
        _state->Complete(nullptr);
    }

    /// The value of a completed task. Throws its failure, and `InvalidOperationException` while it still runs.
    T Result() const {
        _state->ThrowIfUnsuccessful();
        if constexpr (!std::is_void_v<T>)
            return *State().Value;
    }

    bool await_ready() const { return IsCompleted(); }
    T await_resume() const { return Result(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> coroutine) const {
        if (auto waiter = coroutine.promise().State->Suspend(coroutine))
            _state->AddAwaiter(std::move(waiter));
    }

protected:
    template <class>
    friend class TaskSource;

    explicit Task(std::shared_ptr<detail::TaskState> state) : TaskHandle(std::move(state)) {}
    detail::TaskResult<T>& State() const { return static_cast<detail::TaskResult<T>&>(*_state); }
};

/// Completes a task by hand, from a callback or an event. Copies share the task; the first outcome holds, and if the
/// last copy goes without one the task is cancelled.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_promise->State); }
    bool IsCompleted() const { return _promise->State->IsCompleted(); }

    template <class... Args>
    void SetResult(Args&&... value) const {
        const auto state = _promise->State;
        if (state->IsCompleted())
            return;
        state->Value.emplace(std::forward<Args>(value)...);
        state->Complete(nullptr);
    }

    void SetException(std::exception_ptr error) const {
        const auto state = _promise->State;
        state->Complete(std::move(error));
    }

    template <std::derived_from<std::exception> Error>
    void SetException(Error error) const {
        SetException(std::make_exception_ptr(std::move(error)));
    }

private:
    struct Promise {
        std::shared_ptr<detail::TaskResult<T>> State = std::make_shared<detail::TaskResult<T>>();
        ~Promise() { State->Cancel(); }
    };
    std::shared_ptr<Promise> _promise = std::make_shared<Promise>();
};

/// Completes when all have, then fails with the first failure, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class... Tasks>
Task<> WhenAll(Task<> first, Task<> second, Tasks... rest) {
    return WhenAll(std::vector<Task<>>{first, second, rest...});
}

/// Runs a function when the scope is left: normally, by an exception, or because its coroutine was cancelled.
template <class Function>
class Finally {
public:
    explicit Finally(Function function) : _function(std::move(function)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { _function(); }

private:
    Function _function;
};

} // namespace pw
