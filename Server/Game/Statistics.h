#pragma once

#include "Server/Api/Arguments.h"
#include "Server/Game/Account.h"

namespace pw::server {

/// A player's lifetime counters, as totals: each only ever grows. Kept in thousandths, so that no floating-point text
/// is ever stored.
class Statistics {
public:
    static Statistics Load(const Account& player);

    /// Keeps the larger of each stored and reported total, and saves. The report maps keys to numbers as text; an
    /// unknown key, the eggs hatched, or a value that is no finite number from 0 fails it with an `ApiError`, and then
    /// nothing is kept.
    void Merge(Account& player, const Arguments& reported);
    /// One more egg hatched, saved at once.
    static void CountHatch(Account& player);

    /// `{"<key>": <number>}` for every counter that the player has, in the order of the rules.
    Json Write() const;

private:
    static void Store(Account& player, std::string_view key, std::int64_t thousandths);

    std::map<std::string, std::int64_t, std::less<>> _thousandths;
};

} // namespace pw::server
