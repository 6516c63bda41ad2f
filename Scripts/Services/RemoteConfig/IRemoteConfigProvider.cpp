/*
 * Writes a tunable's value as text, according to the type it holds.
 */
#include "Scripts/Services/RemoteConfig/IRemoteConfigProvider.h"

#include "Platform/Assets/Qml.h"

#include <fmt/format.h>

namespace pw {

PW_QML_BASE(IRemoteConfigProvider)

std::string ToText(const RemoteValue& value) {
    // Left to fmt, a bool would come out in lower case.
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

} // namespace pw

#include "moc_IRemoteConfigProvider.cpp"
