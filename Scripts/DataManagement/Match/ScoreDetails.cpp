/*
 * Builds, compares and stores the results of a hole for the two game types, flaps and race time.
 * Both reduce their result to a cost where less is better, so ordering and equality are written
 * once in the base class. A score comes either from a finished round, where the hole works out the
 * star rank, or from JSON through the shared `WriteScore` and `ReadScore`.
 */
#include "Scripts/DataManagement/Match/ScoreDetails.h"

#include <fmt/format.h>

namespace pw {

namespace {

// These names are part of the stored format. If one changes, `ReadScore` takes the values in older
// data as missing.
constexpr auto FlapCountKey = "flap_count";
constexpr auto FinishTimeKey = "finish_time";
constexpr auto StarRankKey = "star_rank";
constexpr auto LastSeenStarRankKey = "last_seen_star_rank";

// The two game types differ only in the key and type of the result, and share the keys of the
// ranks.
template <class Result>
Json WriteScore(const char* resultKey, const std::optional<Result>& result, const IScoreDetails& score) {
    return {{resultKey, ToJson(result)},
            {StarRankKey, ToJson(score.RawStarRank)},
            {LastSeenStarRankKey, ToJson(score.LastSeenStarRank)}};
}

template <class Score, class Result>
Score ReadScore(const char* resultKey, const Json& json) {
    if (!json.is_object())
        throw JsonException("A score is an object.");
    const auto rank = [&](const char* key) {
        // A missing key and a stored null both become `None`.
        return FromJson<std::optional<SkimmoStarRankType>>(json.value(key, Json())).value_or(SkimmoStarRankType::None);
    };
    // Goes through the score's constructor, so a stored last-seen rank above the star rank is
    // lowered on reading.
    return {FromJson<std::optional<Result>>(json.value(resultKey, Json())), rank(StarRankKey),
            rank(LastSeenStarRankKey)};
}

} // namespace

IScoreDetails::IScoreDetails(SkimmoStarRankType starRank, SkimmoStarRankType lastSeenStarRank)
    : RawStarRank(starRank), LastSeenStarRank(std::min(starRank, lastSeenStarRank)) {}

int IScoreDetails::CompareTo(const IScoreDetails& other) const {
    if (GameType() != other.GameType())
        throw ArgumentException("Scores of different game types cannot be compared.", "other");
    // Infinity is greater than any finite cost, so a score without a result loses to one that has
    // it, and two without are equal.
    constexpr double NoResult = std::numeric_limits<double>::infinity();
    const double own = Cost().value_or(NoResult);
    const double others = other.Cost().value_or(NoResult);
    // The sides are swapped because less cost is the greater score. For 3 flaps against 5 this is
    // 1 - 0 = 1, for 5 against 3 it is 0 - 1 = -1, and for equal costs 0.
    return (own < others) - (own > others);
}

// Stricter than `CompareTo` giving 0: equal costs with different star ranks are not equal here.
// Different game types give false instead of throwing.
bool IScoreDetails::Equals(const IScoreDetails& other) const {
    return GameType() == other.GameType() && Cost() == other.Cost() && RawStarRank == other.RawStarRank;
}

LowestFlapsScoreDetails::LowestFlapsScoreDetails(std::optional<int> flapCount, SkimmoStarRankType starRank,
                                                 SkimmoStarRankType lastSeenStarRank)
    : IScoreDetails(starRank, lastSeenStarRank), FlapCount(flapCount) {}

// The last-seen rank starts at `None`, so a rank just earned counts as not yet shown.
LowestFlapsScoreDetails::LowestFlapsScoreDetails(const BirdRoundResult& result, const Hole& hole, bool includeSuper)
    : LowestFlapsScoreDetails(result.FlapCount,
                              hole.CalculateStarRank(result.FlapCount, SkimmoGameType::LowestFlaps, includeSuper),
                              SkimmoStarRankType::None) {}

LocalizedArguments LowestFlapsScoreDetails::GetLocalizedStringArguments() const {
    return {FlapCount ? LocalizedArgument(*FlapCount) : LocalizedArgument()};
}

RaceScoreDetails::RaceScoreDetails(std::optional<float> finishTime, SkimmoStarRankType starRank,
                                   SkimmoStarRankType lastSeenStarRank)
    : IScoreDetails(starRank, lastSeenStarRank), FinishTime(finishTime) {}

// The rank is worked out from whole seconds, with the fraction cut off: 12.9 is ranked as 12,
// while `FinishTime` keeps 12.9.
RaceScoreDetails::RaceScoreDetails(const BirdRoundResult& result, const Hole& hole, bool includeSuper)
    : RaceScoreDetails(result.FinishTime,
                       hole.CalculateStarRank(static_cast<int>(result.FinishTime), SkimmoGameType::Race, includeSuper),
                       SkimmoStarRankType::None) {}

LocalizedArguments RaceScoreDetails::GetLocalizedStringArguments() const {
    return {LocalizedArgument(FinishTime.value_or(0))};
}

std::unique_ptr<IScoreDetails> ScoreDetailsFactory::CreateScoreDetails(SkimmoGameType gameType,
                                                                       const BirdRoundResult& result, const Hole& hole,
                                                                       bool includeSuper) {
    // Both cases return, so any other value, such as a number cast to the enum, reaches the throw
    // below.
    switch (gameType) {
    case SkimmoGameType::LowestFlaps: return std::make_unique<LowestFlapsScoreDetails>(result, hole, includeSuper);
    case SkimmoGameType::Race: return std::make_unique<RaceScoreDetails>(result, hole, includeSuper);
    }
    throw ArgumentOutOfRangeException(fmt::format("There is no gameType {0}.", static_cast<int>(gameType)), "gameType");
}

Json JsonConverter<LowestFlapsScoreDetails>::Write(const LowestFlapsScoreDetails& score) {
    return WriteScore(FlapCountKey, score.FlapCount, score);
}

void JsonConverter<LowestFlapsScoreDetails>::Read(const Json& json, LowestFlapsScoreDetails& score) {
    // Assigned only once the whole score has been read, so a failed read leaves `score` unchanged.
    score = ReadScore<LowestFlapsScoreDetails, int>(FlapCountKey, json);
}

Json JsonConverter<RaceScoreDetails>::Write(const RaceScoreDetails& score) {
    return WriteScore(FinishTimeKey, score.FinishTime, score);
}

void JsonConverter<RaceScoreDetails>::Read(const Json& json, RaceScoreDetails& score) {
    // Reads the time as a float, matching `FinishTime`. As with flaps, a missing time gives a
    // score that is not valid, not a time of 0.
    score = ReadScore<RaceScoreDetails, float>(FinishTimeKey, json);
}

} // namespace pw
