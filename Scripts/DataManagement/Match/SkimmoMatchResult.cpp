/*
 * Holds the results of a match by round and by bird, and answers queries about rounds, birds and
 * ranks. The queries share two templates, which return pointers into the maps, or null where there
 * is no entry. Such a pointer belongs to the result it came from and must not outlive it.
 */
#include "Scripts/DataManagement/Match/SkimmoMatchResult.h"

#include "Platform/Core/Log.h"

#include <set>

namespace pw {

namespace {

// Map is deduced as const for a const caller, so one template serves both overloads and never
// hands out a mutable pointer from a const result.
template <class Map>
auto* TryGet(Map& map, typename Map::key_type key) {
    const auto found = map.find(key);
    return found != map.end() ? &found->second : nullptr;
}

// The last entry is the latest round only because rounds are kept in rising order.
template <class Rounds>
auto* Latest(Rounds& rounds) {
    if (rounds.empty())
        Log::Warning("Round results are empty. No Rounds.");
    return rounds.empty() ? nullptr : &rounds.back().second;
}

} // namespace

const JsonSchema<BirdRoundResult>& BirdRoundResult::Schema() {
    static const JsonSchema<BirdRoundResult> schema{
        {"client_id", &BirdRoundResult::NetworkId, NoBird},
        {"flap_count", &BirdRoundResult::FlapCount},
        {"finish_time", &BirdRoundResult::FinishTime},
        {"round_score", &BirdRoundResult::RoundScore},
        {"total_score", &BirdRoundResult::TotalScore},
        {"has_found_ghost_hole", &BirdRoundResult::DidFindGhostHole},
    };
    return schema;
}

const JsonSchema<RoundResult>& RoundResult::Schema() {
    static const JsonSchema<RoundResult> schema{
        {"round_number", &RoundResult::Round},
        {"round_winners", &RoundResult::RoundWinners},
        {"bird_results", &RoundResult::BirdResults},
    };
    return schema;
}

const JsonSchema<SkimmoMatchResult>& SkimmoMatchResult::Schema() {
    static const JsonSchema<SkimmoMatchResult> schema{
        {"game_type", &SkimmoMatchResult::GameType, SkimmoGameType::LowestFlaps},
        {"round_results", &SkimmoMatchResult::RoundResults},
    };
    return schema;
}

BirdRoundResult* RoundResult::TryGetBirdResult(ObjectId bird) {
    return TryGet(BirdResults, bird);
}

const BirdRoundResult* RoundResult::TryGetBirdResult(ObjectId bird) const {
    return TryGet(BirdResults, bird);
}

// The set sorts the totals from high to low and drops duplicates, so a total's distance from the
// start is its rank. Totals of 7, 5, 5 and 2 give ranks 0, 1, 1 and 2. Each find succeeds, since
// the first loop inserted every total.
std::map<ObjectId, int> RoundResult::GetRanksForPlayers() const {
    std::set<int, std::greater<>> totals;
    for (const auto& [bird, result] : BirdResults)
        totals.insert(result.TotalScore);

    std::map<ObjectId, int> ranks;
    for (const auto& [bird, result] : BirdResults)
        ranks[bird] = static_cast<int>(std::distance(totals.begin(), totals.find(result.TotalScore)));
    return ranks;
}

RoundResult* SkimmoMatchResult::TryGetRoundResult(int round) {
    return TryGet(RoundResults, round);
}

RoundResult* SkimmoMatchResult::GetLatestRoundResult() {
    return Latest(RoundResults);
}

const RoundResult* SkimmoMatchResult::GetLatestRoundResult() const {
    return Latest(RoundResults);
}

const RoundResult* SkimmoMatchResult::GetPreviousRoundResult() const {
    // Tested here first, so that an empty result gives null without the warning that Latest logs.
    if (RoundResults.empty())
        return nullptr;
    const RoundResult* latest = GetLatestRoundResult();
    if (RoundResults.size() == 1)
        return latest;
    // Looked up by number, not by position: after rounds 1, 2 and 4 this seeks round 3 and falls
    // through to the exception.
    if (const RoundResult* previous = TryGet(RoundResults, latest->Round - 1))
        return previous;
    throw MissingReferenceException(fmt::format("The results have no round before round {0}.", latest->Round));
}

} // namespace pw
