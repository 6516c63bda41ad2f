#pragma once

#include <string>
#include <string_view>

namespace pw {

enum class AuthenticationType { Unknown, Anonymous, Universal, Email, GameCenter, Google };

/// The enumerator's name, as it is stored and as the backend lists identities.
std::string ToString(AuthenticationType type);
/// `Unknown` for any other text.
AuthenticationType ParseAuthenticationType(std::string_view text);

/// An anonymous sign-in needs none: the device has a secret of its own.
struct AuthenticationIds {
    std::string ExternalId;
    std::string AuthenticationToken;
};

} // namespace pw
