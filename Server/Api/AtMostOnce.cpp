/*
 * Wraps a player's handler so that a resent request gets its stored reply. A call without a
 * requestId goes straight to the handler. Otherwise the reply is looked up by account, operation
 * and id, and only if none is found does the handler run and its reply get stored. This uses the
 * connection of the call's own transaction, so the reply is stored together with the handler's
 * changes, and a handler that throws stores nothing.
 */
#include "Server/Api/AtMostOnce.h"

#include "Server/Common/UnixTime.h"

namespace pw::server {
namespace {

/// The game resends a call only while it waits for the reply, which is 15 seconds at most.
constexpr std::int64_t KeptMilliseconds = 60 * 60 * 1000;
/// However many calls a script makes, an account's records stay small.
constexpr int MostKeptPerAccount = 100;

/// Scripts share one operation, so their names tell them apart.
std::string OperationOf(const Call& call) {
    return call.Args.Has("scriptName") ? call.Operation + " " + call.Args.Text("scriptName") : call.Operation;
}

std::optional<Json> FindReply(const Call& call, const std::string& operation, const std::string& id) {
    const auto row = call.Player.Db().SelectOne<std::string>(
        "SELECT reply FROM answered_requests WHERE account_id = :account AND operation = :operation AND "
        "request_id = :id AND answered_at_ms > :oldest",
        call.Player.Id(), operation, id, UnixMilliseconds() - KeptMilliseconds);
    return row ? std::optional(Json::parse(std::get<0>(*row))) : std::nullopt;
}

void KeepReply(const Call& call, const std::string& operation, const std::string& id, const Json& reply) {
    Connection& db = call.Player.Db();
    // A conflict arises when an expired row with the same key has not been removed yet.
    // `FindReply` ignores such a row, so the new reply must replace it.
    db.Execute("INSERT INTO answered_requests (account_id, operation, request_id, reply, answered_at_ms) "
               "VALUES (:account, :operation, :id, :reply, :now) ON CONFLICT (account_id, operation, request_id) "
               "DO UPDATE SET reply = excluded.reply, answered_at_ms = excluded.answered_at_ms",
               call.Player.Id(), operation, id, reply.dump(), UnixMilliseconds());
    // Offset 99 selects the hundredth newest reply, and only strictly older ones go. With fewer
    // than 100 rows the subquery is null, and the comparison deletes nothing.
    db.Execute("DELETE FROM answered_requests WHERE account_id = :account AND answered_at_ms < (SELECT answered_at_ms "
               "FROM answered_requests WHERE account_id = :same_account ORDER BY answered_at_ms DESC "
               "LIMIT 1 OFFSET :most)",
               call.Player.Id(), call.Player.Id(), MostKeptPerAccount - 1);
}

} // namespace

Routes::PlayerHandler AtMostOnce(Routes::PlayerHandler handler) {
    return [handler = std::move(handler)](Call& call) -> Json {
        const std::string id = call.Args.TextOr("requestId", "");
        if (id.empty())
            return handler(call);
        // Must be worked out before the handler runs, because `Routes::RunScript` replaces `Args`
        // with the script's data, and the script's name is then gone.
        const std::string operation = OperationOf(call);
        if (std::optional<Json> earlier = FindReply(call, operation, id))
            return std::move(*earlier);

        Json reply = handler(call);
        KeepReply(call, operation, id, reply);
        return reply;
    };
}

void ForgetAnsweredRequests(Connection& db) {
    db.Execute("DELETE FROM answered_requests WHERE answered_at_ms <= :oldest", UnixMilliseconds() - KeptMilliseconds);
}

} // namespace pw::server
