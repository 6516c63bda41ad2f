/*
 * Turns dates into a JSON count of milliseconds since the epoch and back. Reading first brings a
 * number or a string to one double, then checks its range, and only then builds the date. The
 * optional overloads map none to null and hand everything else to the plain ones.
 */
#include "Scripts/Infrastructure/Serialization/UnixMillisecondsConverter.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace pw {
namespace {

using std::chrono::milliseconds;

constexpr const char* TargetType = "DateTime";

[[noreturn]] void ThrowInvalidValue() {
    throw JsonException(fmt::format("Cannot convert invalid value to {0}.", TargetType));
}

// A double holds every count of milliseconds that a date can.
double ReadCount(const Json& json) {
    // The optional overload deals with null before it calls this, so null fails only for a date
    // that must be present.
    if (json.is_null())
        throw JsonException(fmt::format("Cannot convert null value to {0}.", TargetType));
    if (json.is_number())
        return std::nearbyint(json.get<double>());
    if (!json.is_string()) {
        throw JsonException(
            fmt::format("Unexpected token parsing date. Expected Integer or String, got {0}.", json.type_name()));
    }

    const auto& text = json.get_ref<const std::string&>();
    std::int64_t count = 0;
    // The whole text must be one integer: " 12" and "1.5" are refused, and a count too large for
    // 64 bits sets `error`.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size())
        ThrowInvalidValue();
    return static_cast<double>(count);
}

} // namespace

Json UnixMillisecondsConverter::Write(const DateTime& date) {
    return duration_cast<milliseconds>(std::max(date, UnixEpoch) - UnixEpoch).count();
}

Json UnixMillisecondsConverter::Write(const std::optional<DateTime>& date) {
    return date ? Write(*date) : Json();
}

void UnixMillisecondsConverter::Read(const Json& json, DateTime& date) {
    const double count = ReadCount(json);
    if (count < 0) {
        throw JsonException(fmt::format(
            "Cannot convert value that is before Unix epoch of 00:00:00 UTC on 1 January 1970 to {0}.", TargetType));
    }
    // Written as a negation so that NaN, for which every such comparison is false, is refused too.
    if (!(count <= static_cast<double>(duration_cast<milliseconds>(DateTime::duration::max()).count())))
        ThrowInvalidValue();
    date = UnixEpoch + milliseconds(static_cast<std::int64_t>(count));
}

void UnixMillisecondsConverter::Read(const Json& json, std::optional<DateTime>& date) {
    if (json.is_null())
        date.reset();
    else
        Read(json, date.emplace());
}

} // namespace pw
