#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Core/Json.h"

namespace pw {

/// Dates as whole milliseconds since 1970. In a schema: `{"createdAt", &T::CreatedAt,
/// JsonVia<UnixMillisecondsConverter>()}`.
struct UnixMillisecondsConverter {
    static constexpr DateTime UnixEpoch{};

    /// An instant before the epoch is written as 0.
    static Json Write(const DateTime& date);
    static Json Write(const std::optional<DateTime>& date);

    /// Takes a number or a string of digits. Throws `JsonException` for anything else, and for a negative number.
    static void Read(const Json& json, DateTime& date);
    static void Read(const Json& json, std::optional<DateTime>& date);
};

} // namespace pw
