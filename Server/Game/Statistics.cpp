/*
 * Stores a player's counters as whole thousandths, one row for each name. Load reads them, Merge
 * raises them from a game's report, and Write turns them back into numbers. CountHatch stands
 * apart: it works on the table directly, so a Statistics loaded earlier does not show its egg.
 */
#include "Server/Game/Statistics.h"

#include "Scripts/Rules/PlayerStatistics.h"
#include "Server/Api/ApiError.h"

#include <cmath>

namespace pw::server {
namespace {

namespace Keys = rules::PlayerStatistics;

/// Far beyond any player's lifetime, and still exact in the game's floats to the thousandth.
constexpr double MostValue = 1e9;

std::int64_t ToThousandths(double value) {
    // The cap comes first, so the product is at most 10^12 and fits the integer. 12.3456 becomes
    // 12346.
    return std::llround(std::min(value, MostValue) * 1000);
}

} // namespace

Statistics Statistics::Load(const Account& player) {
    Statistics statistics;
    for (auto& [key, thousandths] : player.Db().Select<std::string, std::int64_t>(
             "SELECT name, thousandths FROM statistics WHERE account_id = :id", player.Id()))
        statistics._thousandths[key] = thousandths;
    return statistics;
}

void Statistics::Merge(Account& player, const Arguments& reported) {
    // Collected first and stored after the loop, so that a bad key late in the report leaves
    // nothing half saved.
    std::map<std::string, std::int64_t> higher;
    for (const std::string& key : reported.Keys()) {
        if (!Keys::IsReported(key))
            throw ApiError(400, ReasonCode::MalformedRequest,
                           fmt::format("'{}' is no statistic that a game reports.", key));
        const std::optional<double> value = Keys::ParseValue(reported.Text(key.c_str()));
        if (!value)
            throw ApiError(400, ReasonCode::MalformedRequest,
                           fmt::format("'{}' must be a number from 0, as text.", key));
        const std::int64_t thousandths = ToThousandths(*value);
        const auto stored = _thousandths.find(key);
        // A counter that the player lacks is stored even at 0; an equal or lower total causes no
        // write.
        if (stored == _thousandths.end() || stored->second < thousandths)
            higher[key] = thousandths;
    }
    for (const auto& [key, thousandths] : higher) {
        Store(player, key, thousandths);
        _thousandths[key] = thousandths;
    }
}

void Statistics::CountHatch(Account& player) {
    const auto row = player.Db().SelectOne<std::int64_t>(
        "SELECT thousandths FROM statistics WHERE account_id = :id AND name = :name", player.Id(),
        Keys::TotalEggsHatched);
    // 1000 thousandths are one egg. A player without a row starts from 0.
    Store(player, Keys::TotalEggsHatched, (row ? std::get<0>(*row) : 0) + 1000);
}

void Statistics::Store(Account& player, std::string_view key, std::int64_t thousandths) {
    // Deleting first makes this work both for a new counter and for one that has a row.
    player.Db().Execute("DELETE FROM statistics WHERE account_id = :id AND name = :name", player.Id(), key);
    player.Db().Execute("INSERT INTO statistics (account_id, name, thousandths) VALUES (:id, :name, :thousandths)",
                        player.Id(), key, thousandths);
}

Json Statistics::Write() const {
    Json written = Json::object();
    const auto add = [&](std::string_view key) {
        if (const auto found = _thousandths.find(key); found != _thousandths.end()) {
            const std::int64_t thousandths = found->second;
            // Whole totals go out as integers: 12000 becomes 12, while 12346 becomes 12.346.
            if (thousandths % 1000 == 0)
                written[std::string(key)] = thousandths / 1000;
            else
                written[std::string(key)] = static_cast<double>(thousandths) / 1000;
        }
    };
    for (const std::string_view key : Keys::Reported)
        add(key);
    add(Keys::TotalEggsHatched);
    return written;
}

} // namespace pw::server
