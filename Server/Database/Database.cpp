/*
 * Runs submitted jobs in transactions on worker threads and reports each outcome through the job's
 * callback. `Submit` queues a job, `Serve` takes a batch, runs each job under a savepoint,
 * commits, and only then calls the callbacks. Finished jobs go through a second queue to the
 * disposer thread, which frees them. Each worker keeps its own connection, so the threads share
 * only the queues and the constant settings.
 */
#include "Server/Database/Database.h"

#include "Server/Common/Log.h"
#include "Server/Database/Migrations.h"

#include <future>

namespace pw::server {
namespace {

constexpr size_t MostJobsWaiting = 4096;
constexpr size_t MostJobsInACommit = 32;
constexpr int PostgresConnections = 8;
constexpr size_t MostCommitsToLetGo = 64;

// An exception from the work undoes that job alone and is returned. If a savepoint statement
// itself fails, the exception leaves this function and fails the whole batch.
std::exception_ptr RunUnderSavepoint(Connection& db, const Database::Work& work) {
    std::exception_ptr error;
    db.Execute("SAVEPOINT job");
    try {
        work(db);
    } catch (...) {
        error = std::current_exception();
        db.Execute("ROLLBACK TO SAVEPOINT job");
    }
    // Needed after a rollback too, since ROLLBACK TO keeps the savepoint.
    db.Execute("RELEASE SAVEPOINT job");
    return error;
}

} // namespace

Database::Database(std::string location)
    : _location(std::move(location)),
      _isPostgres(Connection::IsPostgresUrl(_location)),
      _queue(MostJobsWaiting),
      _finished(MostCommitsToLetGo) {
    // The schema is brought up to date before any worker starts, so no job meets an old one.
    Connection db(_location);
    Migrate(db);
    _disposer = std::jthread([this](std::stop_token stop) {
        // The batch that `Take` returns is a temporary, so its jobs are freed here, outside the
        // queue's lock. An empty one means stop.
        while (!_finished.Take(MostCommitsToLetGo, stop).empty()) {
        }
    });
    for (int i = 0; i < (_isPostgres ? PostgresConnections : 1); ++i)
        _threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
}

void Database::Submit(Work work, Done done) {
    Job job{std::move(work), std::move(done)};
    // A refused job is still whole, so its callback can be called, here on the submitting thread.
    if (!_queue.TryPush(job))
        job.Finish(std::make_exception_ptr(DatabaseUnavailable("Too many transactions are waiting")));
}

void Database::Run(Work work) {
    // Shared because `std::function` must be copyable and a promise is not.
    const auto outcome = std::make_shared<std::promise<std::exception_ptr>>();
    auto finished = outcome->get_future();
    Submit(std::move(work), [outcome](std::exception_ptr error) { outcome->set_value(error); });
    if (const std::exception_ptr error = finished.get())
        std::rethrow_exception(error);
}

void Database::Serve(std::stop_token stop) {
    std::optional<Connection> db;
    for (;;) {
        // After a stop request `Take` still hands out what is waiting, so queued jobs run before
        // the thread ends.
        std::vector<Job> jobs = _queue.Take(_isPostgres ? 1 : MostJobsInACommit, stop);
        if (jobs.empty())
            return;
        try {
            Begin(db);
            for (Job& job : jobs)
                job.Error = RunUnderSavepoint(*db, job.Run);
            db->Execute("COMMIT");
        } catch (const std::exception& error) {
            Log("The database failed: {}", error.what());
            // The state of the connection is unknown now, so the next batch opens a new one. Every
            // job of this batch gets the error, even one that had succeeded under its savepoint.
            db.reset();
            for (Job& job : jobs)
                job.Error = std::make_exception_ptr(DatabaseUnavailable(error.what()));
        }
        for (Job& job : jobs)
            job.Finish(job.Error);
        LetGo(std::move(jobs));
    }
}

/// A job holds its request, and a large one takes a while to free. The writer is the thread that every request waits
/// for, so it leaves that to another.
void Database::LetGo(std::vector<Job> jobs) {
    // If the disposer is behind, this thread frees the jobs itself, so that memory stays bounded.
    if (!_finished.TryPush(jobs))
        jobs.clear();
}

void Database::Begin(std::optional<Connection>& db) const {
    try {
        if (db)
            return db->Begin();
    } catch (const DatabaseError& error) {
        // An idle connection only finds out now that the database was restarted.
        Log("Reconnecting to the database: {}", error.what());
    }
    // No job has run yet, so starting again repeats nothing. If this fails too, the exception
    // reaches `Serve`, which fails the batch.
    db.emplace(_location).Begin();
}

} // namespace pw::server
