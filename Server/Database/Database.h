#pragma once

#include "Server/Common/WorkQueue.h"
#include "Server/Database/Connection.h"

#include <functional>
#include <thread>

namespace pw::server {

/// The database is out of reach, cannot commit or has too much waiting.
class DatabaseUnavailable : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Runs transactions on threads of its own.
///
/// SQLite has one writer, and waiting for the disk is most of what a commit costs. So one thread runs everything that
/// is waiting, each job under a savepoint, and commits them together. PostgreSQL gets several connections, and a
/// commit for each job.
class Database {
public:
    using Work = std::function<void(Connection&)>;
    using Done = std::function<void(std::exception_ptr)>;

    /// Connects and migrates, or throws.
    explicit Database(std::string location);

    /// Runs `work` atomically; an exception undoes it. `done` gets that exception or null, once the commit is durable.
    void Submit(Work work, Done done);

    /// As `Submit`, but waits and rethrows. Never call it from a network thread or from inside a transaction.
    void Run(Work work);

private:
    struct Job {
        Work Run;
        Done Finish;
        std::exception_ptr Error;
    };

    void Serve(std::stop_token stop);
    void Begin(std::optional<Connection>& db) const;

    void LetGo(std::vector<Job> jobs);

    const std::string _location;
    const bool _isPostgres;
    WorkQueue<Job> _queue;
    // Before the threads that fill it, so that it outlives them.
    WorkQueue<std::vector<Job>> _finished;
    std::jthread _disposer;
    std::vector<std::jthread> _threads;
};

} // namespace pw::server
