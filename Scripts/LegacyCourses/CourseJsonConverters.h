#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Core/Json.h"
#include "Platform/Core/Math.h"

namespace pw::legacy {

namespace DataConversionUtils {
/// Reads "{120,45.5}"; the braces may be missing. Throws `JsonException`.
Vec2 Vec2FromString(std::string vec2string);
/// From 0xRRGGBBAA.
Color Color32FromUint(std::uint32_t colorInt);
/// From 0x00RRGGBB, opaque.
Color Color24FromUint(std::uint32_t colorInt);
} // namespace DataConversionUtils

/// The format is only ever read. Each converter also fills an optional, and lists of its type to any depth.
template <class Converter, class Value>
struct ReadOnlyConverter {
    template <class Member>
    static Json Write(const Member&) {
        return {};
    }

    static void Read(const Json& json, Value& value) { value = Converter::Convert(json); }
    static void Read(const Json& json, std::optional<Value>& value) { value = Converter::Convert(json); }

    template <class Item>
    static void Read(const Json& json, std::vector<Item>& items) {
        detail::ExpectJson(json, Json::value_t::array);
        items.clear();
        for (const Json& item : json)
            Read(item, items.emplace_back());
    }
};

struct StringToVector2Converter : ReadOnlyConverter<StringToVector2Converter, Vec2> {
    static Vec2 Convert(const Json& json);
};

struct StringToLongConverter : ReadOnlyConverter<StringToLongConverter, std::int64_t> {
    static std::int64_t Convert(const Json& json);
};

/// "true" or "false" in any case, or a whole number; as text or not.
struct NumberToBoolConverter : ReadOnlyConverter<NumberToBoolConverter, bool> {
    static bool Convert(const Json& json);
};

struct UIntToColor32Converter : ReadOnlyConverter<UIntToColor32Converter, Color> {
    static Color Convert(const Json& json);
};

} // namespace pw::legacy
