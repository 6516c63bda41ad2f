#pragma once

#include "Server/Api/Routes.h"

namespace pw::server {

/// Answers a call that repeats the "requestId" of one of the account's earlier calls of the same operation with the
/// same reply, and does not run it again. An HTTP client resends by itself when a kept-alive connection drops before
/// the reply, and the player would pay twice. Each of an account's devices sends its own calls, so every recent reply
/// is kept, not only the last.
Routes::PlayerHandler AtMostOnce(Routes::PlayerHandler handler);

/// Removes the replies that are kept no longer.
void ForgetAnsweredRequests(Connection& db);

} // namespace pw::server
