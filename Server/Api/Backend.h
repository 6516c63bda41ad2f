#pragma once

#include "Server/Api/Routes.h"
#include "Server/Common/RateLimiter.h"
#include "Server/Database/Database.h"
#include "Server/Http/HttpServer.h"
#include "Server/Relay/Relay.h"

namespace pw::server {

/// Turns HTTP requests into operations, and their results and failures into the replies of docs/protocol.md.
class Backend final : public IHttpHandler {
public:
    /// Opens the database, or throws. The relay runs for as long as this lasts.
    Backend(BackendOptions options, const Content& content, Relay& relay, const std::string& databaseLocation);
    ~Backend();

    void Handle(HttpRequest request, Respond respond) override;
    HttpResponse Reject(Fault fault) override;

    /// Removes rows that have expired. Blocks.
    void Sweep();

private:
    void OnLobbyEnded(const relay::AllocationId& id);
    void Dispatch(HttpRequest http, const Respond& respond);
    void RunInTransaction(std::function<Reply(Connection&)> work, std::string name, Respond respond);
    void RunSlowly(std::function<Reply()> work, std::string name, Respond respond);

    // Threads come last, each after what it uses, so that they finish their work before that goes.
    const BackendOptions _options;
    const Content& _content;
    Relay& _relay;
    Routes _routes;
    RateLimiter _rateLimiter;
    Database _database;
    WorkQueue<std::function<void()>> _slowJobs;
    std::vector<std::jthread> _slowThreads;
};

} // namespace pw::server
