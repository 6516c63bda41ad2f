/*
 * Loads an account's row into memory under a lock, lets the caller change its fields, and writes
 * them back on request. An `Account` comes from `Create` or `Lock` and is meant for the
 * transaction that made it. Field changes, including those of `AddBux` and `SpendBux`, reach the
 * database only through `Save`, which must run before the commit. Entities and deletion go to the
 * database at once.
 */
#include "Server/Game/Account.h"

#include "Server/Api/ApiError.h"
#include "Server/Common/Secrets.h"
#include "Server/Common/UnixTime.h"

namespace pw::server {
namespace {

// Adds in 64 bits, since an `int` could overflow before the comparison: 2,147,483,000 + 1,000
// gives 2,147,483,647. Only the upper end is limited.
int SaturatingSum(int total, int amount) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{total} + amount, std::numeric_limits<int>::max()));
}

} // namespace

Account::Account(Connection& db, std::string id, std::int64_t createdAtMilliseconds, const AccountFields& fields)
    : AccountFields(fields),
      _db(&db),
      _id(std::move(id)),
      _createdAtMilliseconds(createdAtMilliseconds),
      _saved(fields) {}

Account Account::Create(Connection& db) {
    // The row takes its other values from the column defaults. Those must equal the defaults of
    // `AccountFields`, or `_saved` would not match the row and `Save` could skip a needed write.
    Account account(db, NewId(), UnixMilliseconds(), {});
    db.Execute("INSERT INTO accounts (id, created_at_ms) VALUES (:id, :now)", account._id,
               account._createdAtMilliseconds);
    return account;
}

std::optional<Account> Account::Lock(Connection& db, const std::string& id) {
    const auto row = db.SelectAndLock<std::int64_t, std::string, int, int, int, bool, std::int64_t>(
        "SELECT created_at_ms, name, bux, xp, rewarded_level, has_premium, next_video_at FROM accounts WHERE id = :id",
        id);
    if (!row)
        return std::nullopt;
    const auto& [createdAt, name, bux, xp, rewardedLevel, hasPremium, nextVideoAt] = *row;
    return Account(db, id, createdAt, {name, bux, xp, rewardedLevel, hasPremium, nextVideoAt});
}

void Account::AddBux(int amount) {
    Bux = SaturatingSum(Bux, amount);
}

void Account::AddXp(int amount) {
    Xp = SaturatingSum(Xp, amount);
}

void Account::SpendBux(std::int64_t amount) {
    // Compared in 64 bits before the cast below, so 5,000,000,000 is refused and not cut to a
    // smaller number.
    if (amount > Bux)
        throw ApiError(403, ReasonCode::InsufficientFunds, "Not enough Bux.");
    Bux -= static_cast<int>(amount);
}

Json Account::ReadEntity(std::string_view type) const {
    const auto row =
        _db->SelectOne<std::string>("SELECT data FROM entities WHERE account_id = :id AND type = :type", _id, type);
    return row ? Json::parse(std::get<0>(*row)) : Json();
}

void Account::WriteEntity(std::string_view type, const Json& data) {
    // The conflict clause relies on the primary key over these two columns. The new document
    // replaces the old one whole.
    _db->Execute("INSERT INTO entities (account_id, type, data) VALUES (:id, :type, :data) "
                 "ON CONFLICT (account_id, type) DO UPDATE SET data = excluded.data",
                 _id, type, data.dump());
}

void Account::Save() {
    // Narrows the account to its plain fields, so that the comparison covers just what the UPDATE
    // writes. A new field must be added to that statement, to `Lock` and to the table.
    const AccountFields& fields = *this;
    if (fields == _saved)
        return;
    _db->Execute("UPDATE accounts SET name = :name, bux = :bux, xp = :xp, rewarded_level = :level, "
                 "has_premium = :premium, next_video_at = :video WHERE id = :id",
                 Name, Bux, Xp, RewardedLevel, HasPremium, NextVideoAt, _id);
    _saved = fields;
}

void Account::Delete() {
    // The tables that reference the account cascade, so their rows go with it.
    _db->Execute("DELETE FROM accounts WHERE id = :id", _id);
}

} // namespace pw::server
