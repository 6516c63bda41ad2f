#include "Scripts/Services/RemoteConfig/IRemoteConfigProvider.h"

#include <fmt/format.h>

namespace pw {

std::string ToText(const RemoteValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "True" : "False";
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

} // namespace pw

#include "moc_IRemoteConfigProvider.cpp"
