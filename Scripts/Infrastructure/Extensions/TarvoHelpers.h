#pragma once

#include "Platform/Core/Json.h"

#include <cmath>

namespace pw::TarvoHelpers {

/// The remainder with the sign of `mod`, which must not be 0: Modulo(-1, 5) is 4.
constexpr int Modulo(int x, int mod) {
    return (x % mod + mod) % mod;
}

inline bool FloatCompare(float a, float b) {
    return std::abs(a - b) < 0.001f;
}

inline bool DoubleCompare(double a, double b) {
    return std::abs(a - b) < 0.00001;
}

/// The property `key` as a T, or the default if there is no such property or no object. Throws if it does not convert.
template <class T>
T GetProperty(const Json& objectData, const std::string& key, T defaultValue = {}) {
    return objectData.contains(key) ? FromJson<T>(objectData[key]) : defaultValue;
}

/// With `shouldCreate`, a missing property is first added with the default value.
template <class T>
T GetProperty(Json& objectData, const std::string& key, T defaultValue, bool shouldCreate) {
    if (shouldCreate && objectData.is_object() && !objectData.contains(key))
        objectData[key] = ToJson(defaultValue);
    return GetProperty<T>(objectData, key, std::move(defaultValue));
}

} // namespace pw::TarvoHelpers
