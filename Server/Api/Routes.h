#pragma once

#include "Server/Api/ApiError.h"
#include "Server/Api/Arguments.h"
#include "Server/Game/Account.h"
#include "Server/Game/Content.h"

#include <functional>
#include <map>

namespace pw::server {

class Database;
class Relay;

struct BackendOptions {
    /// A version that `ParseAppVersion` reads. Empty admits every version.
    std::string MinimumAppVersion;
    /// Requests a second from one address; 0 for no limit.
    int RateLimit = 50;
    /// New accounts from one address in five minutes; 0 for no limit.
    int AccountLimit = 20;
    /// It gives its goods away.
    bool HasTestStore = false;
};

struct Request {
    /// As in the path, such as "script/run".
    std::string Operation;
    const BackendOptions& Options;
    const Content& Game;
    Relay& OwnRelay;
    Arguments Args;
    std::string Token;
    std::string Address;
};

struct Reply {
    Json Data = Json::object();
    /// Set by a sign-in.
    std::string SessionToken;
};

/// A signed-in player's call. It runs inside one transaction that holds the lock on their account,
/// and changes to `Player` are saved when it returns.
struct Call : Request {
    Account& Player;
};

/// Everything that the backend offers, by name.
class Routes {
public:
    using PlayerHandler = std::function<Json(Call&)>;
    using Transaction = std::function<Reply(const Request&, Connection&)>;
    using SlowHandler = std::function<Reply(const Request&, Database&)>;

    /// One of the two is set.
    struct Route {
        Transaction InTransaction;
        SlowHandler Slow;
    };

    Routes();
    Routes(const Routes&) = delete;

    /// The usual kind: the handler returns the reply's "data".
    void AddOperation(std::string name, PlayerHandler handler);
    /// Reached through "script/run". The handler gets the script's data, and returns its "response" or throws
    /// `Refusal`.
    void AddScript(std::string name, PlayerHandler handler);
    /// Needs no session.
    void AddOpenOperation(std::string name, Transaction handler);
    /// Runs on a thread that may block, as for hashing a password, and starts its own transactions. Checks no session.
    void AddSlowOperation(std::string name, SlowHandler handler);

    /// Throws an `ApiError` for an unknown name.
    const Route& Find(std::string_view name) const;

private:
    Json RunScript(Call& call) const;

    std::map<std::string, Route, std::less<>> _routes;
    std::map<std::string, PlayerHandler> _scripts;
};

} // namespace pw::server
