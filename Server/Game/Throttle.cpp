/*
 * Limits guesses per subject with one row in the attempts table, keyed by the subject's digest and
 * holding a count and an expiry.
 */
#include "Server/Game/Throttle.h"

#include "Server/Api/ApiError.h"
#include "Server/Common/Secrets.h"
#include "Server/Common/UnixTime.h"
#include "Server/Database/Connection.h"

namespace pw::server {
namespace {

constexpr int WindowSeconds = 5 * 60;

} // namespace

void CountAttempt(Connection& db, std::string_view subject, int most) {
    const std::string digest = Digest(subject);
    const std::int64_t now = UnixSeconds();
    // An expired row has to go first, because the upsert below would add to its old count and
    // leave its expiry in the past.
    db.Execute("DELETE FROM attempts WHERE subject_digest = :digest AND expires_at <= :now", digest, now);
    // Only the insert sets the expiry, so the window runs from the first guess and later ones do
    // not extend it.
    const auto row =
        db.SelectOne<int>("INSERT INTO attempts (subject_digest, count, expires_at) VALUES (:digest, 1, :expiry) "
                          "ON CONFLICT (subject_digest) DO UPDATE SET count = attempts.count + 1 RETURNING count",
                          digest, now + WindowSeconds);
    // With `most` at 5, the fifth guess passes and the sixth throws.
    if (std::get<0>(row.value()) > most)
        throw ApiError(429, ReasonCode::TooManyRequests, "Too many attempts. Try again in a few minutes.");
}

void ForgetAttempts(Connection& db, std::string_view subject) {
    db.Execute("DELETE FROM attempts WHERE subject_digest = :digest", Digest(subject));
}

void ForgetExpiredAttempts(Connection& db) {
    db.Execute("DELETE FROM attempts WHERE expires_at <= :now", UnixSeconds());
}

} // namespace pw::server
