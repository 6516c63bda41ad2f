#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Core/Task.h"

#include <deque>
#include <functional>

namespace pw {

/// Runs asynchronous jobs strictly one after another. Destroying it cancels them.
class TaskQueue : public Mortal {
public:
    /// On an idle queue the job starts at once, and the task ends when the queue has drained; otherwise the task ends
    /// at once. A failure does not hold up the jobs behind it: the first fails the draining task, others are logged.
    /// A generator is kept until its job has ended, so it may be a coroutine lambda with captures.
    Task<> Enqueue(std::function<Task<>()> taskGenerator);

private:
    std::deque<std::function<Task<>()>> _tasks;
    bool _isProcessing = false;
};

} // namespace pw
