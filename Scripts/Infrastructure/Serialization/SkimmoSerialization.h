#pragma once

#include "Platform/Core/Json.h"

/// How the records that travel between peers become JSON and come back.
namespace pw::SkimmoSerialization {

/// Leaves out what is none or at its default, and puts the defaults back on reading.
inline constexpr JsonProfile EfficientSettings{.OmitsDefaults = true};
/// Leaves out only what is none.
inline constexpr JsonProfile AllSettings{};

template <class T>
std::string SerializeJSON(const T& details, JsonProfile settings) {
    return DumpJson(ToJson(details, settings));
}

template <class T>
std::string SerializeEfficientJSON(const T& details) {
    return SerializeJSON(details, EfficientSettings);
}

template <class T>
std::string SerializeAllJSON(const T& details) {
    return SerializeJSON(details, AllSettings);
}

template <class T>
Json SerializeJObject(const T& details) {
    return ToJson(details, EfficientSettings);
}

template <class T>
Json SerializeAllJObject(const T& details) {
    return ToJson(details, AllSettings);
}

/// Reads the text of either profile. Throws `JsonException` for one that is malformed or does not fit.
template <class T>
T DeserializeJSON(std::string_view jsonString) {
    return FromJson<T>(ParseJson(jsonString), EfficientSettings);
}

} // namespace pw::SkimmoSerialization
