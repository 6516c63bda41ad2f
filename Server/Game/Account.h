#pragma once

#include "Scripts/Rules/DataFile.h"
#include "Server/Database/Connection.h"

namespace pw::server {

using rules::Json;

struct AccountFields {
    std::string Name;
    int Bux = 0;
    int Xp = 0;
    /// The highest level whose reward was paid, so that retuning the thresholds pays none twice.
    int RewardedLevel = 1;
    bool HasPremium = false;
    /// Unix seconds.
    std::int64_t NextVideoAt = 0;

    bool operator==(const AccountFields&) const = default;
};

/// An account whose row the current transaction has locked.
///
/// Everything that a player owns is reached through one of these. That is what keeps two requests for the same
/// account apart, on one server or several, and what keeps a request away from other accounts.
class Account : public AccountFields {
public:
    static Account Create(Connection& db);
    /// None when there is no such account.
    static std::optional<Account> Lock(Connection& db, const std::string& id);

    Connection& Db() const { return *_db; }
    const std::string& Id() const { return _id; }
    std::int64_t CreatedAtMilliseconds() const { return _createdAtMilliseconds; }

    /// These stop at the largest number that the game can hold.
    void AddBux(int amount);
    void AddXp(int amount);
    /// Throws an `ApiError` when the balance is too low.
    void SpendBux(std::int64_t amount);

    /// An entity is a JSON document of which the account has one of each type. It is null until first written.
    Json ReadEntity(std::string_view type) const;
    void WriteEntity(std::string_view type, const Json& data);

    /// Writes the fields, if they changed.
    void Save();
    /// Takes everything that the account owns with it.
    void Delete();

private:
    Account(Connection& db, std::string id, std::int64_t createdAtMilliseconds, const AccountFields& fields);

    Connection* _db;
    std::string _id;
    std::int64_t _createdAtMilliseconds;
    AccountFields _saved;
};

} // namespace pw::server
