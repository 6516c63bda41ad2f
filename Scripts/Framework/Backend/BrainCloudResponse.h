#pragma once

#include "Platform/Core/Json.h"

namespace pw {

/// A successful reply of the backend. A path is member names joined by dots; a member that is null counts as absent.
/// Every selector throws `JsonException` for a value that is no T, and those without `Try` for an absent one.
class BrainCloudResponse {
public:
    static constexpr const char* DataKey = "data";
    static constexpr const char* ResponseKey = "data.response";
    static constexpr const char* ErrorMessageKey = "error_message";

    /// Throws `JsonException` for a text that is no JSON object.
    explicit BrainCloudResponse(std::string fullResponseString);

    std::string FullResponseString;
    Json FullResponseJObject;
    /// Directly inside "data". For a script's, see `ScriptError`.
    std::optional<std::string> ErrorMessage;

    template <class T = Json>
    T SelectToken(const std::string& path) const {
        return FromJson<T>(Require(path));
    }

    template <class T = Json>
    T SelectTokenFromData(const std::string& path) const {
        return SelectToken<T>(Join(DataKey, path));
    }

    template <class T = Json>
    T SelectTokenFromResponse(const std::string& path) const {
        return SelectToken<T>(Join(ResponseKey, path));
    }

    template <class T = Json>
    std::optional<T> TrySelectToken(const std::string& path) const {
        const Json* value = Find(path);
        if (!value)
            return std::nullopt;
        return std::optional<T>(std::in_place, FromJson<T>(*value));
    }

    template <class T = Json>
    std::optional<T> TrySelectTokenFromData(const std::string& path) const {
        return TrySelectToken<T>(Join(DataKey, path));
    }

    template <class T = Json>
    std::optional<T> TrySelectTokenFromResponse(const std::string& path) const {
        return TrySelectToken<T>(Join(ResponseKey, path));
    }

    /// Why a script refused, if it did.
    std::optional<std::string> ScriptError() const;
    /// Indented.
    std::string ToString() const;

private:
    static std::string Join(const char* parent, const std::string& path) { return parent + ("." + path); }

    const Json* Find(std::string_view path) const;
    const Json& Require(const std::string& path) const;
};

/// A backend operation that failed. `what()` is the `Message`.
class BrainCloudException : public Exception {
public:
    static constexpr const char* StatusMessageKey = "status_message";
    static constexpr const char* StatusCodeKey = "status";
    static constexpr const char* ReasonCodeKey = "reason_code";

    /// For a failed call; `statusMessage` is its JSON text.
    BrainCloudException(const std::string& message, const std::string& statusMessage, const std::string& callerName);
    /// For a successful call whose reply was found wanting. The codes stay 0.
    BrainCloudException(const std::string& message, const pw::BrainCloudResponse& response,
                        const std::string& callerName);

    std::optional<pw::BrainCloudResponse> BrainCloudResponse;
    int ReasonCode = 0;
    int StatusCode = 0;
    /// Plain words that may be shown to the player.
    std::optional<std::string> StatusMessage;

    std::string Message() const { return what(); }
};

} // namespace pw
