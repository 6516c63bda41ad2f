/*
 * Holds the tables of operations and scripts. AddOperation wraps a player's handler into an open
 * operation that locks the account of the session token, runs the handler and saves the account.
 * The operation script/run is one of these and picks its handler from the scripts by name.
 */
#include "Server/Api/Routes.h"

#include "Server/Api/AtMostOnce.h"
#include "Server/Game/Sessions.h"

namespace pw::server {

Routes::Routes() {
    // The handler captures `this`, so in a copy it would still run the scripts of the original.
    // That is why copying is deleted.
    AddOperation("script/run", AtMostOnce([this](Call& call) { return RunScript(call); }));
}

void Routes::AddOperation(std::string name, PlayerHandler handler) {
    AddOpenOperation(std::move(name), [handler = std::move(handler)](const Request& request, Connection& db) {
        Account player = LockSignedInAccount(db, request.Token);
        Call call{request, player};
        Reply reply{.Data = handler(call)};
        // Not reached when the handler throws, so its changes to the account are not saved.
        player.Save();
        return reply;
    });
}

void Routes::AddScript(std::string name, PlayerHandler handler) {
    // A second script of the same name replaces the first.
    _scripts[std::move(name)] = std::move(handler);
}

void Routes::AddOpenOperation(std::string name, Transaction handler) {
    _routes[std::move(name)] = {.InTransaction = std::move(handler)};
}

void Routes::AddSlowOperation(std::string name, SlowHandler handler) {
    _routes[std::move(name)] = {.Slow = std::move(handler)};
}

const Routes::Route& Routes::Find(std::string_view name) const {
    const auto route = _routes.find(name);
    if (route == _routes.end())
        throw ApiError(404, ReasonCode::UnknownOperation, "There is no such operation.");
    return route->second;
}

Json Routes::RunScript(Call& call) const {
    const auto script = _scripts.find(call.Args.Text("scriptName"));
    if (script == _scripts.end())
        throw ApiError(404, ReasonCode::UnknownOperation, "There is no such script.");
    // From here on the script sees only its own data, which is empty if the call sent none.
    call.Args = call.Args.Object("scriptData");
    return {{"response", script->second(call)}};
}

} // namespace pw::server
