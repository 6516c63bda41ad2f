#pragma once

#include <string_view>

namespace pw::server {

class Connection;

/// Counts a guess at `subject`, and throws an `ApiError` when there were more than `most` within five minutes.
///
/// Commit this before judging the guess: a failure in the same transaction would undo the count.
/// The count is in the database, so it holds across servers and restarts.
void CountAttempt(Connection& db, std::string_view subject, int most);
void ForgetAttempts(Connection& db, std::string_view subject);

void ForgetExpiredAttempts(Connection& db);

} // namespace pw::server
