#pragma once

#include "Platform/Core/Exception.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

namespace pw {

using Json = nlohmann::ordered_json;

/// A map that keeps its keys in the order they were added, as a JSON object does.
template <class Key, class Value>
struct OrderedMap : nlohmann::ordered_map<Key, Value> {
    using nlohmann::ordered_map<Key, Value>::ordered_map;
    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) = default;

    // The base cannot be assigned, as its keys are constant.
    OrderedMap& operator=(OrderedMap other) {
        this->swap(other);
        return *this;
    }
};

class JsonException : public Exception {
public:
    using Exception::Exception;
};

/// Throws `JsonException` for malformed or absurdly deep text.
Json ParseJson(std::string_view text);
/// Compact, or with `indent` spaces to a level; invalid UTF-8 is replaced.
std::string DumpJson(const Json& json, int indent = -1);

struct JsonProfile {
    /// Whether a member that is none is written as null. On reading, a null member is always skipped.
    bool WritesNulls = false;
    /// Whether a member at its default is left out on writing, and an absent one set to its default on reading.
    bool OmitsDefaults = false;
};

/// Numbers, flags, strings, enumerations (as numbers), optionals, shared pointers, lists, maps with string or integer
/// keys, records with a `Schema()`, and types for which `JsonConverter` is specialised.
template <class T>
Json ToJson(const T& value, JsonProfile profile = {});

/// Reads over `value`. Throws `JsonException`, naming the key, for what does not fit.
template <class T>
void ReadJson(const Json& json, T& value, JsonProfile profile = {});

template <class T>
T FromJson(const Json& json, JsonProfile profile = {}) {
    T value{};
    ReadJson(json, value, profile);
    return value;
}

/// Specialise with `static Json Write(const T&)` and `static void Read(const Json&, T&)`.
template <class T>
struct JsonConverter;

/// In a schema: this member goes through `Converter`, which has the two functions of a `JsonConverter`.
template <class Converter>
struct JsonVia {};

namespace detail {

bool JsonToBool(const Json& json);
std::int64_t JsonToSigned(const Json& json, std::int64_t min, std::int64_t max);
std::uint64_t JsonToUnsigned(const Json& json, std::uint64_t max);
double JsonToDouble(const Json& json);
std::string JsonToString(const Json& json);
Json FloatToJson(float value);
void ExpectJson(const Json& json, Json::value_t kind);

/// One row of a schema, with the record's type erased so that the rules are compiled once.
struct JsonMember {
    const char* Key;
    std::function<Json(const void* record, JsonProfile)> Write;
    std::function<void(void* record, const Json&, JsonProfile)> Read;
    std::function<void(void* record)> Reset;
    /// Null for a list, map or record: those are written even when empty.
    Json Default;

    void WriteInto(Json& object, const void* record, JsonProfile profile) const;
    void ReadFrom(const Json& object, void* record, JsonProfile profile) const;
};

template <class T>
concept JsonNullable = requires(T value) { value.reset(), *value; };
template <class T>
concept JsonScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_base_of_v<std::string, T>;

} // namespace detail

template <class Record>
struct JsonField : detail::JsonMember {
    template <class Member, class Owner>
    JsonField(const char* key, Member Owner::* member, std::type_identity_t<Member> defaultValue = {}) {
        Key = key;
        Write = [member](const void* record, JsonProfile profile) { return ToJson(Of(record).*member, profile); };
        Read = [member](void* record, const Json& json, JsonProfile profile) {
            ReadJson(json, Of(record).*member, profile);
        };
        Reset = [member, defaultValue](void* record) { Of(record).*member = defaultValue; };
        if constexpr (detail::JsonScalar<Member>)
            Default = ToJson(defaultValue);
    }

    template <class Member, class Owner, class Converter>
    JsonField(const char* key, Member Owner::* member, JsonVia<Converter>) {
        Key = key;
        Write = [member](const void* record, JsonProfile) { return Converter::Write(Of(record).*member); };
        Read = [member](void* record, const Json& json, JsonProfile) { Converter::Read(json, Of(record).*member); };
        Reset = [member](void* record) { Of(record).*member = Member{}; };
        if constexpr (detail::JsonScalar<Member>)
            Default = Converter::Write(Member{});
    }

private:
    static Record& Of(void* record) { return *static_cast<Record*>(record); }
    static const Record& Of(const void* record) { return *static_cast<const Record*>(record); }
};

/// A record's keys and defaults, in writing order. The record returns it from a static `Schema()`:
///
///     const JsonSchema<Lobby>& Lobby::Schema() {
///         static const JsonSchema<Lobby> schema{{"code", &Lobby::Code}, {"max_players", &Lobby::MaxPlayers, 8}};
///         return schema;
///     }
template <class Record>
using JsonSchema = std::vector<JsonField<Record>>;

template <class T>
Json ToJson(const T& value, JsonProfile profile) {
    if constexpr (requires { JsonConverter<T>::Write(value); }) {
        return JsonConverter<T>::Write(value);
    } else if constexpr (requires { T::Schema(); }) {
        Json object = Json::object();
        for (const auto& field : T::Schema())
            field.WriteInto(object, &value, profile);
        return object;
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::FloatToJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string_view(value);
    } else if constexpr (detail::JsonNullable<T>) {
        return value ? ToJson(*value, profile) : Json();
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json object = Json::object();
        for (const auto& [key, item] : value)
            object[detail::JsonToString(ToJson(key))] = ToJson(item, profile);
        return object;
    } else {
        Json array = Json::array();
        for (const auto& item : value)
            array.push_back(ToJson(item, profile));
        return array;
    }
}

template <class T>
void ReadJson(const Json& json, T& value, JsonProfile profile) {
    if constexpr (requires { JsonConverter<T>::Read(json, value); }) {
        JsonConverter<T>::Read(json, value);
    } else if constexpr (requires { T::Schema(); }) {
        detail::ExpectJson(json, Json::value_t::object);
        for (const auto& field : T::Schema())
            field.ReadFrom(json, &value, profile);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = detail::JsonToBool(json);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(detail::JsonToDouble(json));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_signed_v<T>) {
        value =
            static_cast<T>(detail::JsonToSigned(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_unsigned_v<T>) {
        value = static_cast<T>(detail::JsonToUnsigned(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_base_of_v<std::string, T>) {
        value = detail::JsonToString(json);
    } else if constexpr (detail::JsonNullable<T>) {
        using Item = std::remove_cvref_t<decltype(*value)>;
        if (json.is_null())
            value.reset();
        else if constexpr (requires { value.get(); })
            value = std::make_shared<Item>(FromJson<Item>(json, profile));
        else
            value = FromJson<Item>(json, profile);
    } else if constexpr (requires { typename T::mapped_type; }) {
        detail::ExpectJson(json, Json::value_t::object);
        value.clear();
        for (auto entry = json.begin(); entry != json.end(); ++entry)
            ReadJson(*entry, value[FromJson<typename T::key_type>(Json(entry.key()))], profile);
    } else {
        detail::ExpectJson(json, Json::value_t::array);
        value.clear();
        for (const Json& item : json)
            value.insert(value.end(), FromJson<typename T::value_type>(item, profile));
    }
}

} // namespace pw
