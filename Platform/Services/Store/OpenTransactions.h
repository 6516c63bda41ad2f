#pragma once

#include "Platform/Core/Clock.h"

#include <string>

namespace pw {

/// A payment that the player has agreed to, and whose goods have not been confirmed.
struct OpenTransaction {
    std::string Id;
    /// A deferred payment goes through at this time.
    DateTime DueAt;
};

/// One account's open transactions, by the store's product id. Every change is on disk when it returns.
class OpenTransactions {
public:
    explicit OpenTransactions(std::string accountId) : _accountId(std::move(accountId)) {}

    std::optional<OpenTransaction> Find(const std::string& productId) const;
    void Open(const std::string& productId, const OpenTransaction& transaction);
    void Close(const std::string& productId);

private:
    std::string Key(const std::string& productId, const char* field) const;

    std::string _accountId;
};

} // namespace pw
