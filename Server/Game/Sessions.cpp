/*
 * Keeps sign-in sessions as rows found by the digest of their token; StartSession returns the
 * token itself and does not write it. A session lives for a fixed time from its start, and using
 * it does not extend that.
 */
#include "Server/Game/Sessions.h"

#include "Server/Api/ApiError.h"
#include "Server/Common/Secrets.h"
#include "Server/Common/UnixTime.h"

namespace pw::server {
namespace {

constexpr std::chrono::milliseconds SessionLifetime = std::chrono::days(30);
constexpr int MostSessionsPerAccount = 8;

std::int64_t OldestLiveStart() {
    return UnixMilliseconds() - SessionLifetime.count();
}

} // namespace

std::string StartSession(const Account& player) {
    // Keeps the 7 newest, which leaves room for the new one within the 8.
    player.Db().Execute("DELETE FROM sessions WHERE account_id = :id AND token_digest NOT IN (SELECT token_digest "
                        "FROM sessions WHERE account_id = :same_id ORDER BY created_at_ms DESC LIMIT :kept)",
                        player.Id(), player.Id(), MostSessionsPerAccount - 1);
    std::string token = NewToken();
    player.Db().Execute("INSERT INTO sessions (token_digest, account_id, created_at_ms) VALUES (:digest, :id, :now)",
                        Digest(token), player.Id(), UnixMilliseconds());
    return token;
}

void EndSession(Connection& db, const std::string& token) {
    db.Execute("DELETE FROM sessions WHERE token_digest = :digest", Digest(token));
}

Account LockSignedInAccount(Connection& db, const std::string& token) {
    if (token.empty())
        throw ApiError(403, ReasonCode::NoSession, "Sign in first.");
    const auto session = db.SelectOne<std::string>(
        "SELECT account_id FROM sessions WHERE token_digest = :digest AND created_at_ms >= :oldest", Digest(token),
        OldestLiveStart());
    // An unknown token, an expired session and an account that Lock does not find all get the same
    // answer.
    auto account = session ? Account::Lock(db, std::get<0>(*session)) : std::nullopt;
    if (!account)
        throw ApiError(403, ReasonCode::SessionExpired, "The session has ended. Sign in again.");
    return std::move(*account);
}

void ForgetExpiredSessions(Connection& db) {
    // The exact opposite of the test in LockSignedInAccount, so a session that still passes there
    // is not deleted.
    db.Execute("DELETE FROM sessions WHERE created_at_ms < :oldest", OldestLiveStart());
}

} // namespace pw::server
