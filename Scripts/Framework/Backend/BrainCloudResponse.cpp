/*
 * Parses a reply once, looks up dotted paths in it, and builds the exceptions for calls that
 * failed or replies that lacked something. The throwing and the optional selectors both rest on
 * `Find`, which decides what counts as absent.
 */
#include "Scripts/Framework/Backend/BrainCloudResponse.h"

#include "Platform/Core/Log.h"
#include "Scripts/Infrastructure/Extensions/TarvoHelpers.h"

namespace pw {

// The string is declared before the object, so the member is already filled when it is parsed; the
// parameter has been moved from by then.
BrainCloudResponse::BrainCloudResponse(std::string fullResponseString)
    : FullResponseString(std::move(fullResponseString)), FullResponseJObject(ParseJson(FullResponseString)) {
    if (!FullResponseJObject.is_object())
        throw JsonException("The backend's reply is no JSON object.");
    ErrorMessage = TrySelectTokenFromData<std::string>(ErrorMessageKey);
}

// Walks one member per name: "data.response.ticketId" takes three steps. A step into a value that
// is no object finds nothing and gives null. The pointer leads into `FullResponseJObject`, so it
// holds only as long as this response.
const Json* BrainCloudResponse::Find(std::string_view path) const {
    const Json* value = &FullResponseJObject;
    for (const auto name : std::views::split(path, '.')) {
        const auto member = value->find(std::string(name.begin(), name.end()));
        if (member == value->end() || member->is_null())
            return nullptr;
        value = &*member;
    }
    return value;
}

const Json& BrainCloudResponse::Require(const std::string& path) const {
    if (const Json* value = Find(path))
        return *value;
    throw JsonException("The backend's reply has no '" + path + "'.");
}

std::optional<std::string> BrainCloudResponse::ScriptError() const {
    return TrySelectTokenFromResponse<std::string>(ErrorMessageKey);
}

std::string BrainCloudResponse::ToString() const {
    return FullResponseJObject.dump(2);
}

BrainCloudException::BrainCloudException(const std::string& message, const std::string& statusMessage,
                                         const std::string& callerName)
    : Exception(message) {
    const Json error = ParseJson(statusMessage);
    // A missing key is logged and does not stop the loop, so each one that is absent gets named.
    for (const char* key : {StatusMessageKey, StatusCodeKey, ReasonCodeKey}) {
        if (!error.contains(key))
            Log::Warning("Status message did not contain key '{0}'. Maybe their response API changed?", key);
    }
    StatusMessage = TarvoHelpers::GetProperty<std::optional<std::string>>(error, StatusMessageKey);
    StatusCode = TarvoHelpers::GetProperty<int>(error, StatusCodeKey);
    ReasonCode = TarvoHelpers::GetProperty<int>(error, ReasonCodeKey);
    // The text is made of the members, which the base's constructor runs too early to know.
    std::runtime_error::operator=(std::runtime_error(fmt::format("ERROR {0}-{1} ({2}) {3}: {4}", StatusCode, ReasonCode,
                                                                 callerName, message, StatusMessage.value_or(""))));
}

// Keeps a copy of the whole reply for whoever catches this. The type is written
// `pw::BrainCloudResponse` because the member of that name hides it inside the class.
BrainCloudException::BrainCloudException(const std::string& message, const pw::BrainCloudResponse& response,
                                         const std::string& callerName)
    : Exception(fmt::format("ERROR ({0}) {1}", callerName, message)), BrainCloudResponse(response) {}

} // namespace pw
