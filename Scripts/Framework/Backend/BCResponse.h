#pragma once

#include "Platform/Core/Json.h"

namespace pw {

/// The names that the backend gives to the members of its replies.
namespace BCKey {
inline constexpr const char* StatusCode = "status";
inline constexpr const char* ResponseData = "data";
inline constexpr const char* Value = "value";
inline constexpr const char* Response = "response";
inline constexpr const char* PreferredAuthenticationType = "preferredBrainCloudAuthenticationType";
inline constexpr const char* PlayerName = "playerName";
inline constexpr const char* Id = "id";
inline constexpr const char* XP = "experiencePoints";
inline constexpr const char* ExperienceLevel = "experienceLevel";
inline constexpr const char* Currency = "currency";
inline constexpr const char* CreatedAt = "createdAt";
inline constexpr const char* LanguageCode = "languageCode";
inline constexpr const char* NewUser = "newUser";
inline constexpr const char* EmailAddress = "emailAddress";
inline constexpr const char* EmailVerified = "emailVerified";
inline constexpr const char* CurrencyBalances = "currencyBalances";
inline constexpr const char* CurrencyMap = "currencyMap";
inline constexpr const char* Balance = "balance";
} // namespace BCKey

/// What the backend says of a failure.
struct BCErrorResponse {
    int Status = 0;
    int ReasonCode = 0;
    std::string StatusMessage;

    static const JsonSchema<BCErrorResponse>& Schema();
};

/// A reply, for callers that decide by its status.
struct BCResponse {
    int Status = 0;
    Json Data;
    /// Present exactly when the status is not 200.
    std::optional<BCErrorResponse> Error;

    /// From the text of a success or of a failure.
    static BCResponse Read(std::string_view text);
};

struct BCResponsePage {
    /// Of all pages together.
    int Count = 0;
    int Page = 0;
    std::vector<Json> Items;
    bool DoesHaveMorePagesAfter = false;
    bool DoesHaveMorePagesBefore = false;

    static const JsonSchema<BCResponsePage>& Schema();
};

/// The "data" of a paged query's reply.
struct BCGetPageResponseData {
    /// What to send to get the next page.
    std::optional<std::string> Context;
    BCResponsePage Results;

    static const JsonSchema<BCGetPageResponseData>& Schema();
};

} // namespace pw
