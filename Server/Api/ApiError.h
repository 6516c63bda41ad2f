#pragma once

#include "Scripts/Rules/ReasonCode.h"

#include <stdexcept>
#include <string>

namespace pw::server {

namespace ReasonCode = rules::ReasonCode;

/// Fails the call and undoes its transaction. The player may see the message.
struct ApiError : std::runtime_error {
    ApiError(int status, int reason, const std::string& message)
        : runtime_error(message), Status(status), Reason(reason) {}

    int Status;
    int Reason;
};

/// A script's "no". It undoes the transaction too, but the call succeeds, with this as its "error_message".
struct Refusal : std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace pw::server
