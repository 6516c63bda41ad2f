#pragma once

#include "Platform/Core/Json.h"

#include <QByteArray>

#include <span>

namespace pw {

/// `names` has one for each member, in order.
template <class Enum>
const char* NameOf(Enum value, std::span<const char* const> names) {
    return names[static_cast<size_t>(value)];
}

/// Takes a name in any case, and throws `JsonException` for anything else.
template <class Enum>
Enum ReadByName(const Json& json, std::span<const char* const> names) {
    const auto text = FromJson<std::string>(json);
    const auto name = std::ranges::find_if(names, [&](const char* each) { return qstricmp(each, text.c_str()) == 0; });
    if (name == names.end())
        throw JsonException("Unknown name '" + text + "'.");
    return static_cast<Enum>(name - names.begin());
}

} // namespace pw
