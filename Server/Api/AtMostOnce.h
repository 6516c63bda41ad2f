#pragma once

#include "Server/Api/Routes.h"

namespace pw::server {

/// Answers a call that repeats the "requestId" of the account's last one with the same reply, and does not run it
/// again. An HTTP client resends by itself when a kept-alive connection drops before the reply, and the player would
/// pay twice.
Routes::PlayerHandler AtMostOnce(Routes::PlayerHandler handler);

} // namespace pw::server
