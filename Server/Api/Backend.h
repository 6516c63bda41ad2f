#pragma once

#include "Server/Api/Routes.h"
#include "Server/Common/RateLimiter.h"
#include "Server/Database/Database.h"
#include "Server/Http/HttpServer.h"

namespace pw::server {

/// Turns HTTP requests into operations, and their results and failures into the replies of docs/protocol.md.
class Backend final : public IHttpHandler {
public:
    /// Opens the database, or throws.
    Backend(BackendOptions options, const Content& content, const std::string& databaseLocation);

    void Handle(HttpRequest request, Respond respond) override;
    HttpResponse Reject(Fault fault) override;

    /// Removes rows that have expired. Blocks.
    void Sweep();

private:
    void Dispatch(HttpRequest http, const Respond& respond);
    void RunInTransaction(std::function<Reply(Connection&)> work, std::string name, Respond respond);
    void RunSlowly(std::function<Reply()> work, std::string name, Respond respond);

    // Threads come last, each after what it uses, so that they finish their work before that goes.
    const BackendOptions _options;
    const Content& _content;
    Routes _routes;
    RateLimiter _rateLimiter;
    Database _database;
    WorkQueue<std::function<void()>> _slowJobs;
    std::vector<std::jthread> _slowThreads;
};

} // namespace pw::server
