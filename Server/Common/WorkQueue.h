#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <stop_token>
#include <vector>

namespace pw::server {

/// Hands jobs to worker threads, and turns them away once `capacity` are waiting.
template <class Job>
class WorkQueue {
public:
    explicit WorkQueue(size_t capacity) : _capacity(capacity) {}

    /// Leaves `job` untouched when the queue is full.
    [[nodiscard]] bool TryPush(Job& job) {
        {
            const std::lock_guard lock(_mutex);
            if (_jobs.size() >= _capacity)
                return false;
            _jobs.push_back(std::move(job));
        }
        _changed.notify_one();
        return true;
    }

    /// Waits for a job and takes up to `most`. Returns none once a stop is requested and the queue is empty.
    std::vector<Job> Take(size_t most, std::stop_token stop) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, stop, [this] { return !_jobs.empty(); });
        std::vector<Job> taken;
        for (; taken.size() < most && !_jobs.empty(); _jobs.pop_front())
            taken.push_back(std::move(_jobs.front()));
        return taken;
    }

private:
    const size_t _capacity;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<Job> _jobs;
};

} // namespace pw::server
