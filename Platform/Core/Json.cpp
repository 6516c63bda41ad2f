/*
 * Holds the part of the JSON conversion that needs no templates: parsing and dumping, lenient
 * reading of single values, and the rules for writing and reading one schema member. The templates
 * ToJson and ReadJson call into it and recurse through JsonMember for nested records. A value that
 * does not fit throws JsonException, to which each enclosing member adds its key.
 */
#include "Platform/Core/Json.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <strings.h>

namespace pw {
namespace {

// Copying, comparing and writing a value all recurse.
constexpr int MaxDepth = 64;

[[noreturn]] void ThrowUnexpected(const Json& json, const char* expected) {
    throw JsonException(fmt::format("Expected {}, got {}.", expected, json.type_name()));
}

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    // The whole text must be used up: "12" gives 12, while "12a", " 12", an empty text and a
    // number too large for the type give none.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Accepts an integer in range, also when it is written as text or with a zero fraction.
template <class Integer>
Integer ToInteger(const Json& json, Integer min, Integer max) {
    std::optional<Integer> number;
    if (json.is_number_unsigned()) {
        // The range is checked before the cast, or an unsigned value above the signed maximum
        // would turn negative.
        if (const auto value = json.get<std::uint64_t>(); std::in_range<Integer>(value))
            number = static_cast<Integer>(value);
    } else if (json.is_number_integer()) {
        if (const auto value = json.get<std::int64_t>(); std::in_range<Integer>(value))
            number = static_cast<Integer>(value);
    } else if (json.is_number_float()) {
        // Going through text rejects fractions without a rounding rule: 8.0 is written as "8" and
        // parses, 8.5 stops at the point and gives none.
        number = ParseNumber<Integer>(fmt::format("{}", json.get<double>()));
    } else if (json.is_string()) {
        number = ParseNumber<Integer>(json.get_ref<const std::string&>());
    } else {
        ThrowUnexpected(json, "a number");
    }
    if (!number || *number < min || *number > max)
        throw JsonException(fmt::format("Expected a whole number from {} to {}.", min, max));
    return *number;
}

} // namespace

Json ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // This exception is not a Json::exception, so it passes the catch below with its message
        // unchanged.
        if (depth > MaxDepth)
            throw JsonException("The JSON text is nested too deeply.");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw JsonException(error.what());
    }
}

std::string DumpJson(const Json& json, int indent) {
    // The library's default handler would throw on invalid UTF-8.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

bool JsonToBool(const Json& json) {
    if (json.is_boolean())
        return json.get<bool>();
    // Any number but zero counts as true, yet the text "1" is refused below.
    if (json.is_number())
        return json != 0;
    if (json.is_string()) {
        const char* text = json.get_ref<const std::string&>().c_str();
        if (strcasecmp(text, "true") == 0)
            return true;
        if (strcasecmp(text, "false") == 0)
            return false;
    }
    ThrowUnexpected(json, "true or false");
}

std::int64_t JsonToSigned(const Json& json, std::int64_t min, std::int64_t max) {
    return ToInteger(json, min, max);
}

std::uint64_t JsonToUnsigned(const Json& json, std::uint64_t max) {
    // A negative number fails the range check in ToInteger and throws rather than wrapping.
    return ToInteger<std::uint64_t>(json, 0, max);
}

double JsonToDouble(const Json& json) {
    if (json.is_number())
        return json.get<double>();
    if (json.is_string()) {
        // The parser also accepts "inf" and "nan", which JSON numbers cannot express, hence the
        // finite check.
        if (const auto number = ParseNumber<double>(json.get_ref<const std::string&>());
            number && std::isfinite(*number))
            return *number;
    }
    ThrowUnexpected(json, "a number");
}

std::string JsonToString(const Json& json) {
    if (json.is_structured())
        ThrowUnexpected(json, "a string");
    if (json.is_null())
        return {};
    // Numbers and flags become their JSON text, 8 giving "8". ToJson relies on this to turn
    // integer map keys into object keys.
    return json.is_string() ? json.get<std::string>() : json.dump();
}

// By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
Json FloatToJson(float value) {
    // 0.1f becomes the text "0.1" and then the double nearest to it, which dumps as 0.1 again.
    return ParseNumber<double>(fmt::format("{}", value)).value_or(value);
}

void ExpectJson(const Json& json, Json::value_t kind) {
    if (json.type() != kind)
        ThrowUnexpected(json, kind == Json::value_t::array ? "an array" : "an object");
}

void JsonMember::WriteInto(Json& object, const void* record, JsonProfile profile) const {
    Json value = Write(record, profile);
    // WritesNulls alone decides about null; OmitsDefaults decides about the rest. With a default
    // of 8 and OmitsDefaults on, 8 is left out and 9 is written.
    const bool isLeftOut = value.is_null() ? !profile.WritesNulls : profile.OmitsDefaults && value == Default;
    if (!isLeftOut)
        object[Key] = std::move(value);
}

void JsonMember::ReadFrom(const Json& object, void* record, JsonProfile profile) const {
    const auto value = object.find(Key);
    if (value == object.end()) {
        // Mirrors the writing side, where absence meant the default. Without OmitsDefaults the
        // record keeps its present value, so a partial object updates only the members it names.
        if (profile.OmitsDefaults)
            Reset(record);
        return;
    }
    // Null leaves the member as it was, even an optional that holds a value.
    if (value->is_null())
        return;
    try {
        Read(record, *value, profile);
    } catch (const JsonException& error) {
        // Keys pile up from the inside out: a bad "code" within "lobby" ends in (in "code") (in
        // "lobby").
        throw JsonException(fmt::format("{} (in \"{}\")", error.what(), Key));
    }
}

} // namespace detail
} // namespace pw
