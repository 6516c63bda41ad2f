/*
 * Turns sign-in types into names and back through one table that is indexed by the enumerator's
 * value, so the table must keep the enum's order.
 */
#include "Platform/Services/Backend/AuthenticationType.h"

#include <algorithm>
#include <array>

namespace pw {

namespace {

constexpr std::array<std::string_view, 6> Names{"Unknown", "Anonymous", "Universal", "Email", "GameCenter", "Google"};

} // namespace

std::string ToString(AuthenticationType type) {
    return std::string(Names.at(static_cast<size_t>(type)));
}

AuthenticationType ParseAuthenticationType(std::string_view text) {
    const auto name = std::ranges::find(Names, text);
    return name == Names.end() ? AuthenticationType::Unknown : static_cast<AuthenticationType>(name - Names.begin());
}

} // namespace pw
