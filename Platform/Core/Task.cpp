/*
 * Parks coroutines between awaits and hands their outcome to whoever waits. `Suspend` stores the
 * coroutine in its state, `Complete` records the first outcome and resumes the awaiters within the
 * same call, and a cancellation destroys the parked frame instead. Handles are counted, so that a
 * failure is logged once no handle is left to look at it.
 */
#include "Platform/Core/Task.h"

#include "Platform/Core/Exception.h"
#include "Platform/Core/Log.h"

namespace pw {
namespace detail {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void TaskState::RunIn(Lifetime life) {
    _life = std::move(life);
    auto& tasks = _life._state->Tasks;
    // Dropping finished tasks here keeps the list of a long life from growing with every coroutine
    // it ever ran.
    std::erase_if(tasks, [](const auto& task) { return task.expired(); });
    tasks.push_back(weak_from_this());
}

std::shared_ptr<TaskState> TaskState::Suspend(std::coroutine_handle<> coroutine) {
    auto self = shared_from_this();
    _suspended = coroutine;
    // A cancellation requested while the coroutine ran takes effect here. `self` outlives the
    // frame that `Cancel` destroys, and with it the promise's reference to this state.
    if (!_isCancelRequested && !_life.IsOver())
        return self;
    Cancel();
    return nullptr;
}

void TaskState::Resume() {
    if (_life.IsOver())
        Cancel();
    else if (const auto coroutine = std::exchange(_suspended, nullptr))
        coroutine.resume();
}

void TaskState::Cancel() {
    if (IsCompleted())
        return;
    // A running frame cannot be destroyed from within, so the request waits for the next
    // `Suspend`.
    if (IsCoroutine && !_suspended) {
        _isCancelRequested = true;
        return;
    }
    const auto self = shared_from_this();
    if (const auto coroutine = std::exchange(_suspended, nullptr))
        coroutine.destroy();
    if (const auto nested = Nested.lock())
        nested->Cancel();
    Complete(std::make_exception_ptr(TaskCancelled{}));
}

void TaskState::Complete(std::exception_ptr error) {
    if (IsCompleted())
        return;
    const auto self = shared_from_this();
    _status = !error ? Status::Succeeded : IsCancellation(error) ? Status::Cancelled : Status::Failed;
    _error = std::move(error);
    for (const auto& awaiter : std::exchange(_awaiters, {}))
        awaiter->Resume();
    // Comes after the awaiters, because one that rethrows the error marks it as observed.
    ReportIfUnobserved();
}

void TaskState::ThrowIfUnsuccessful() {
    if (!IsCompleted())
        throw InvalidOperationException("The task has not completed yet.");
    _isFailureObserved = true;
    if (_error)
        std::rethrow_exception(_error);
}

void TaskState::ReportIfUnobserved() {
    if (_status == Status::Failed && _handles == 0 && !std::exchange(_isFailureObserved, true))
        Log::Exception(_error);
}

TaskHandle::TaskHandle(std::shared_ptr<TaskState> state) : _state(std::move(state)) {
    ++_state->_handles;
}

TaskHandle& TaskHandle::operator=(TaskHandle other) {
    std::swap(_state, other._state);
    return *this;
}

TaskHandle::~TaskHandle() {
    --_state->_handles;
    _state->ReportIfUnobserved();
}

} // namespace detail

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    bool wasCancelled = false;
    // Goes on after a failure, so each task is awaited. Cancelled, failed A, failed B ends with A:
    // list order decides, and a failure outranks a cancellation.
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (const TaskCancelled&) {
            wasCancelled = true;
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    if (wasCancelled)
        throw TaskCancelled{};
}

} // namespace pw
