/*
 * Takes each HTTP request through the rate limit and the route lookup to its reply. Ordinary
 * operations are submitted to the database as a transaction, while slow ones go through a bounded
 * queue to threads of their own. Either way, Success turns the result into a response and Explain
 * does so for an exception. The relay reports ended lobbies through OnLobbyEnded, and Sweep clears
 * out what has expired.
 */
#include "Server/Api/Backend.h"

#include "Server/Api/AtMostOnce.h"
#include "Server/Common/Log.h"
#include "Server/Game/Lobbies.h"
#include "Server/Game/Orders.h"
#include "Server/Game/Sessions.h"
#include "Server/Game/Throttle.h"
#include "Server/Operations/Operations.h"

namespace pw::server {
namespace {

constexpr std::string_view OperationPrefix = "/v1/";
constexpr int SecondsOfBurst = 4;
constexpr int SlowThreads = 2;
constexpr size_t MostSlowJobsWaiting = 64;

ApiError Unavailable() {
    return {503, ReasonCode::Unavailable, "The server is busy. Try again in a moment."};
}

HttpResponse Success(Reply reply) {
    const Json body{{"status", 200}, {"data", std::move(reply.Data)}};
    // By default `dump` throws on a string that is not valid UTF-8. With this handler it writes a
    // replacement character, and the reply still goes out.
    HttpResponse response{.Body = body.dump(-1, ' ', false, Json::error_handler_t::replace)};
    if (!reply.SessionToken.empty())
        response.Headers.emplace_back("X-Session-Token", reply.SessionToken);
    return response;
}

HttpResponse Failure(const ApiError& error) {
    const Json body{{"status", error.Status}, {"reason_code", error.Reason}, {"status_message", error.what()}};
    return {.Status = error.Status, .Body = body.dump()};
}

HttpResponse Explain(std::exception_ptr failure, std::string_view operation) {
    // Rethrowing lets the type of the exception choose the reply. `Refusal` and `ApiError` are
    // themselves standard exceptions, so the general handler has to stay last. Only that one logs,
    // and the client gets a fixed text without the details.
    try {
        std::rethrow_exception(failure);
    } catch (const Refusal& refusal) {
        return Success({.Data = {{"response", {{"error_message", refusal.what()}}}}});
    } catch (const ApiError& error) {
        return Failure(error);
    } catch (const DatabaseUnavailable&) {
        return Failure(Unavailable());
    } catch (const std::exception& error) {
        Log("{} failed: {}", operation, error.what());
        return Failure({500, ReasonCode::InternalError, "Something went wrong on the server."});
    }
}

/// Empty unless `authorization` is a bearer token, whose scheme may be in any case.
std::string BearerToken(std::string_view authorization) {
    constexpr std::string_view Scheme = "bearer";
    // The length is checked first, so that the character after the scheme exists when it is read.
    if (authorization.size() <= Scheme.size() || authorization[Scheme.size()] != ' ' ||
        !std::ranges::equal(authorization.substr(0, Scheme.size()), Scheme,
                            [](unsigned char a, char b) { return std::tolower(a) == b; }))
        return {};
    authorization.remove_prefix(Scheme.size());
    // Skips any number of spaces. If nothing else follows, the search gives `npos`, which `min`
    // cuts down to the size, so the token is empty and `substr` does not throw.
    return std::string(authorization.substr(std::min(authorization.find_first_not_of(' '), authorization.size())));
}

Reply CheckHealth(Connection& db) {
    // The result does not matter. If the query throws, the health check gets an error reply.
    db.SelectOne<int>("SELECT MAX(number) FROM migrations");
    return {};
}

} // namespace

// The burst is four seconds' worth of requests: at the default rate of 50, an address can send 200
// at once.
Backend::Backend(BackendOptions options, const Content& content, Relay& relay, const std::string& databaseLocation)
    : _options(std::move(options)),
      _content(content),
      _relay(relay),
      _rateLimiter(_options.RateLimit, _options.RateLimit * SecondsOfBurst),
      _database(databaseLocation),
      _slowJobs(MostSlowJobsWaiting) {
    AddAllOperations(_routes);
    for (int i = 0; i < SlowThreads; ++i) {
        _slowThreads.emplace_back([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                for (const auto& job : _slowJobs.Take(1, stop))
                    job();
            }
        });
    }
    // Both of these finish before the relay starts, so `OnLobbyEnded` cannot be called in between.
    _database.Run(MakeReceiptKey);
    _database.Run([this](Connection& db) { UnlistLobbiesOf(db, _relay); });
    _relay.Start(std::bind_front(&Backend::OnLobbyEnded, this));
}

Backend::~Backend() {
    // Stopped before any member is destroyed, because its callback uses `_database`.
    _relay.Stop();
}

void Backend::OnLobbyEnded(const relay::AllocationId& id) {
    // The id is copied into the work, which may run after the caller's reference is gone. No
    // client waits for this, so a failure is only logged.
    _database.Submit([id](Connection& db) { UnlistLobby(db, id); },
                     [](std::exception_ptr failure) {
                         if (failure)
                             Log("A lobby has ended, but its code could not be removed");
                     });
}

void Backend::Handle(HttpRequest request, Respond respond) {
    try {
        // `Dispatch` takes `respond` by reference and copies it where it hands it on, so it can
        // still be called below after a throw.
        Dispatch(std::move(request), respond);
    } catch (const std::exception&) {
        respond(Explain(std::current_exception(), "Dispatching"));
    }
}

HttpResponse Backend::Reject(Fault fault) {
    if (fault == Fault::TooLarge)
        return Failure({413, ReasonCode::RequestTooLarge, "The request is too large."});
    return Failure({400, ReasonCode::MalformedRequest, "The request is not valid HTTP."});
}

void Backend::Sweep() {
    // A step that fails skips the steps after it until the next sweep. The exception ends here and
    // does not reach the caller.
    try {
        _database.Run(ForgetExpiredSessions);
        _database.Run(ForgetExpiredAttempts);
        _database.Run(ForgetAnsweredRequests);
        _database.Run([this](Connection& db) { RenewLobbiesOf(db, _relay); });
    } catch (const std::exception& error) {
        Log("Sweeping failed: {}", error.what());
    }
}

void Backend::Dispatch(HttpRequest http, const Respond& respond) {
    // Comes first, so that a refused request costs no parsing and no database work. Health checks
    // count towards the limit too.
    if (!_rateLimiter.Allow(http.Address))
        throw ApiError(429, ReasonCode::TooManyRequests, "Too many requests. Try again in a moment.");
    if (http.Method == "GET" && http.Target == "/health")
        return RunInTransaction(CheckHealth, "The health check", respond);
    if (http.Method != "POST" || !http.Target.starts_with(OperationPrefix))
        throw ApiError(404, ReasonCode::UnknownOperation, "Operations are POST requests below /v1/.");

    std::string name = http.Target.substr(OperationPrefix.size());
    // Looked up before the body is parsed, so an unknown operation gives a 404 even if its body is
    // malformed.
    const Routes::Route& route = _routes.Find(name);
    const Request request{.Operation = name,
                          .Options = _options,
                          .Game = _content,
                          .OwnRelay = _relay,
                          .Args = Arguments::Parse(http.Body, "The request"),
                          .Token = BearerToken(http.Authorization),
                          .Address = std::move(http.Address)};
    // Both branches keep a reference to the route and a copy of the request. The route stays in
    // place in the map of `_routes`, which is declared before the database and the threads and so
    // outlives them.
    if (route.Slow)
        RunSlowly([this, &route, request] { return route.Slow(request, _database); }, std::move(name), respond);
    else
        RunInTransaction(std::bind_front(std::cref(route.InTransaction), request), std::move(name), respond);
}

void Backend::RunInTransaction(std::function<Reply(Connection&)> work, std::string name, Respond respond) {
    // Shared by the two callbacks: the work fills it in, and the completion callback sends it
    // unless there was a failure.
    const auto reply = std::make_shared<Reply>();
    _database.Submit([reply, work = std::move(work)](Connection& db) { *reply = work(db); },
                     [reply, name = std::move(name), respond = std::move(respond)](std::exception_ptr failure) {
                         respond(failure ? Explain(failure, name) : Success(std::move(*reply)));
                     });
}

void Backend::RunSlowly(std::function<Reply()> work, std::string name, Respond respond) {
    std::function<void()> job = [work = std::move(work), name = std::move(name), respond = std::move(respond)] {
        HttpResponse response;
        try {
            response = Success(work());
        } catch (const std::exception&) {
            response = Explain(std::current_exception(), name);
        }
        // Outside the `try`, so that an exception from `respond` itself does not lead to a second
        // response.
        respond(std::move(response));
    };
    // A push that is refused throws back through `Dispatch` to `Handle`, which answers with a 503.
    if (!_slowJobs.TryPush(job))
        throw Unavailable();
}

} // namespace pw::server
