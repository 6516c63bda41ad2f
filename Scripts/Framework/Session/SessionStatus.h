#pragma once

#include "Platform/Core/Json.h"

#include <memory>
#include <string>

namespace pw {

/// The framework's own values of `SessionStatus::ErrorCode`. The others come from the services and the backend.
namespace SessionErrorCodes {
inline constexpr int AuthenticationInProgress = 1;
inline constexpr int InternetNotReachable = 2;
} // namespace SessionErrorCodes

/// The outcome of the last attempt to authenticate. A backend's session manager derives its own to add to it.
struct SessionStatus {
    using Payload = std::shared_ptr<const Json>;

    SessionStatus() = default;
    SessionStatus(bool isAuthenticated, Payload accountPayload, int errorCode, std::string errorMessage)
        : IsAuthenticated(isAuthenticated),
          AccountPayload(std::move(accountPayload)),
          ErrorCode(errorCode),
          ErrorMessage(std::move(errorMessage)) {}
    virtual ~SessionStatus() = default;

    static Payload NewEmptyPayload() { return std::make_shared<Json>(Json::object()); }

    bool IsAuthenticated = false;
    /// None after a failure of the backend.
    Payload AccountPayload = NewEmptyPayload();
    int ErrorCode = 0;
    std::string ErrorMessage = "The player has not been authenticated yet.";

    /// Payloads are compared by identity: the same content in a new object is a change.
    bool operator==(const SessionStatus&) const = default;
};

using SharedSessionStatus = std::shared_ptr<const SessionStatus>;

} // namespace pw
