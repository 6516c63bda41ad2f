#pragma once

#include "Server/Game/Account.h"

namespace pw::server {

/// A way to sign in. An account has at most one of each type.
struct Identity {
    static constexpr std::string_view Anonymous = "Anonymous";
    static constexpr std::string_view Email = "Email";
    static constexpr std::string_view Universal = "Universal";

    std::string_view Type;
    /// For an anonymous identity, the digest of the device's secret.
    std::string ExternalId;
};

struct IdentityOwner {
    std::string AccountId;
    std::string PasswordHash;
};

std::optional<IdentityOwner> FindOwner(Connection& db, const Identity& identity);

/// False when the identity is taken, or the account has one of this type.
bool TryAttach(const Account& player, const Identity& identity, const std::string& passwordHash);

/// External ids by type, without the anonymous one.
Json ListIdentities(const Account& player);

} // namespace pw::server
