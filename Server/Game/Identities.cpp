/*
 * Stores ways to sign in as rows of one table and finds the account behind them. The table's own
 * constraints decide whether an identity is free, so attaching one needs no lookup first.
 */
#include "Server/Game/Identities.h"

namespace pw::server {

std::optional<IdentityOwner> FindOwner(Connection& db, const Identity& identity) {
    const auto row = db.SelectOne<std::string, std::string>(
        "SELECT account_id, password_hash FROM identities WHERE type = :type AND external_id = :external_id",
        identity.Type, identity.ExternalId);
    if (!row)
        return std::nullopt;
    return IdentityOwner{std::get<0>(*row), std::get<1>(*row)};
}

bool TryAttach(const Account& player, const Identity& identity, const std::string& passwordHash) {
    // RETURNING gives a row only when one was inserted, so an empty result means a conflict. Check
    // and write are one statement, which leaves no gap for another request.
    const auto inserted = player.Db().SelectOne<std::string>(
        "INSERT INTO identities (type, external_id, account_id, password_hash) "
        "VALUES (:type, :external_id, :id, :hash) ON CONFLICT DO NOTHING RETURNING type",
        identity.Type, identity.ExternalId, player.Id(), passwordHash);
    return inserted.has_value();
}

// With at most one identity of each type, no key is written twice. An account that has just the
// anonymous one gives an empty object, not null.
Json ListIdentities(const Account& player) {
    Json identities = Json::object();
    for (const auto& [type, externalId] : player.Db().Select<std::string, std::string>(
             "SELECT type, external_id FROM identities WHERE account_id = :id AND type <> :anonymous ORDER BY type",
             player.Id(), Identity::Anonymous))
        identities[type] = externalId;
    return identities;
}

} // namespace pw::server
