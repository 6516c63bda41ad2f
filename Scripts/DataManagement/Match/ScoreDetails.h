#pragma once

#include "Scripts/DataManagement/Courses/Course.h"
#include "Scripts/DataManagement/Match/SkimmoMatchResult.h"

namespace pw {

/// A player's result on one hole under one rule set.
class IScoreDetails {
public:
    virtual ~IScoreDetails() = default;

    /// Super is kept even before the player can see superstars.
    SkimmoStarRankType RawStarRank = SkimmoStarRankType::None;
    /// The rank that the player has been shown.
    SkimmoStarRankType LastSeenStarRank = SkimmoStarRankType::None;

    virtual SkimmoGameType GameType() const = 0;
    /// Whether there is a result at all.
    bool IsValid() const { return Cost().has_value(); }
    virtual LocalizedArguments GetLocalizedStringArguments() const = 0;

    /// What the score adds to the player's total stars.
    int StarValue() const { return IsValid() && RawStarRank > SkimmoStarRankType::None ? 1 : 0; }
    SkimmoStarRankType GetCappedStarRank(SkimmoStarRankType maxRank) const { return std::min(RawStarRank, maxRank); }

    /// 1, 0 or -1. The better result is the greater, and any result beats none. Throws for another game type.
    int CompareTo(const IScoreDetails& other) const;
    bool operator<(const IScoreDetails& other) const { return CompareTo(other) < 0; }
    bool operator>(const IScoreDetails& other) const { return CompareTo(other) > 0; }
    /// The last-seen rank takes no part.
    bool Equals(const IScoreDetails& other) const;
    friend bool operator==(const IScoreDetails& left, const IScoreDetails& right) { return left.Equals(right); }

protected:
    IScoreDetails() = default;
    /// Nobody has seen more than they earned, so the last-seen rank is lowered to the star rank.
    IScoreDetails(SkimmoStarRankType starRank, SkimmoStarRankType lastSeenStarRank);

    /// Flaps or seconds: less is better.
    virtual std::optional<double> Cost() const = 0;
};

class LowestFlapsScoreDetails final : public IScoreDetails {
public:
    LowestFlapsScoreDetails() = default;
    LowestFlapsScoreDetails(std::optional<int> flapCount, SkimmoStarRankType starRank,
                            SkimmoStarRankType lastSeenStarRank);
    LowestFlapsScoreDetails(const BirdRoundResult& result, const Hole& hole, bool includeSuper);

    std::optional<int> FlapCount;

    SkimmoGameType GameType() const override { return SkimmoGameType::LowestFlaps; }
    /// The flap count; an empty text without one.
    LocalizedArguments GetLocalizedStringArguments() const override;

private:
    std::optional<double> Cost() const override { return FlapCount; }
};

class RaceScoreDetails final : public IScoreDetails {
public:
    RaceScoreDetails() = default;
    RaceScoreDetails(std::optional<float> finishTime, SkimmoStarRankType starRank, SkimmoStarRankType lastSeenStarRank);
    /// Throws for as long as holes have no race pars.
    RaceScoreDetails(const BirdRoundResult& result, const Hole& hole, bool includeSuper);

    /// Seconds.
    std::optional<float> FinishTime;

    SkimmoGameType GameType() const override { return SkimmoGameType::Race; }
    /// The finish time in seconds; 0 without one.
    LocalizedArguments GetLocalizedStringArguments() const override;

private:
    std::optional<double> Cost() const override { return FinishTime; }
};

namespace ScoreDetailsFactory {

/// Throws `ArgumentOutOfRangeException` for a game type without star ranks.
std::unique_ptr<IScoreDetails> CreateScoreDetails(SkimmoGameType gameType, const BirdRoundResult& result,
                                                  const Hole& hole, bool includeSuper);

} // namespace ScoreDetailsFactory

template <>
struct JsonConverter<LowestFlapsScoreDetails> {
    static Json Write(const LowestFlapsScoreDetails& score);
    static void Read(const Json& json, LowestFlapsScoreDetails& score);
};

template <>
struct JsonConverter<RaceScoreDetails> {
    static Json Write(const RaceScoreDetails& score);
    static void Read(const Json& json, RaceScoreDetails& score);
};

} // namespace pw
