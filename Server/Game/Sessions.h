#pragma once

#include "Server/Game/Account.h"

namespace pw::server {

/// Returns the new session's token, of which only a digest is stored. The account's oldest sessions make way.
std::string StartSession(const Account& player);
void EndSession(Connection& db, const std::string& token);

/// Throws an `ApiError` unless the token belongs to a live session.
Account LockSignedInAccount(Connection& db, const std::string& token);

void ForgetExpiredSessions(Connection& db);

} // namespace pw::server
