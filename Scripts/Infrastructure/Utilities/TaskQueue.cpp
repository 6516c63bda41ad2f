#include "Scripts/Infrastructure/Utilities/TaskQueue.h"

#include "Platform/Core/Log.h"

namespace pw {

Task<> TaskQueue::Enqueue(std::function<Task<>()> taskGenerator) {
    _tasks.push_back(std::move(taskGenerator));
    if (std::exchange(_isProcessing, true))
        co_return;

    const Ref<TaskQueue> self = this;
    const Finally release([&] {
        if (self)
            _isProcessing = false;
    });

    std::exception_ptr firstFailure;
    while (self && !_tasks.empty()) {
        const auto generator = std::move(_tasks.front());
        _tasks.pop_front();

        Task<> job;
        // A job that outlived the queue would outlive its generator's captures too.
        const Finally stopJob([&] { job.Cancel(); });
        try {
            job = generator();
            co_await job;
        } catch (const TaskCancelled&) {
            // The job's owner has died, which is no reason to hold up the others.
        } catch (...) {
            if (firstFailure)
                Log::Exception(std::current_exception());
            else
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

} // namespace pw
