#pragma once

#include "Scripts/DataManagement/Match/ScoreDetails.h"
#include "Scripts/Rules/Standings.h"

#include <array>
#include <map>

namespace pw {

/// The player's best results on one hole.
class HoleDetails {
public:
    static constexpr int NoLowestFlaps = rules::NoLowestFlaps;

    /// A hole that was never finished.
    HoleDetails() : HoleDetails(NoLowestFlaps, SkimmoStarRankType::None, SkimmoStarRankType::None) {}
    HoleDetails(int lowestFlapsRecord, SkimmoStarRankType lowestFlapsStarRank,
                SkimmoStarRankType lastSeenFlapsStarRank);
    HoleDetails(LowestFlapsScoreDetails lowestFlapsModeScore, RaceScoreDetails raceModeScore);

    int LowestFlapsRecord() const { return _lowestFlapsModeScore.FlapCount.value_or(NoLowestFlaps); }
    /// The raw rank. `SkimmoSinglePlayerDetails::GetClampedHoleRank` gives the one to show.
    SkimmoStarRankType LowestFlapsStarRank() const { return _lowestFlapsModeScore.RawStarRank; }
    SkimmoStarRankType LastSeenFlapStarRank() const { return _lowestFlapsModeScore.LastSeenStarRank; }

    const LowestFlapsScoreDetails& LowestFlapsScore() const { return _lowestFlapsModeScore; }
    const RaceScoreDetails& RaceScore() const { return _raceModeScore; }
    std::array<const IScoreDetails*, 2> AllScores() const { return {&_lowestFlapsModeScore, &_raceModeScore}; }
    int TotalStarValue() const { return _lowestFlapsModeScore.StarValue() + _raceModeScore.StarValue(); }

    /// Throws `ArgumentOutOfRangeException` for a game type without scores.
    const IScoreDetails& operator[](SkimmoGameType gameType) const;
    /// Replaces the score of that kind.
    void SetScore(const LowestFlapsScoreDetails& score) { _lowestFlapsModeScore = score; }
    void SetScore(const RaceScoreDetails& score) { _raceModeScore = score; }

private:
    LowestFlapsScoreDetails _lowestFlapsModeScore;
    RaceScoreDetails _raceModeScore;
};

/// The player's progress on one course.
class CourseDetails {
public:
    bool HasFoundGhostHole = false;
    bool HasSeenUnlock = false;

    static const JsonSchema<CourseDetails>& Schema();

    /// By the hole's index in the course.
    const std::map<int, HoleDetails>& HoleProgress() const { return _holeProgress; }
    /// That of an unfinished hole if none is stored.
    HoleDetails GetHoleDetails(int holeIndex) const;
    /// What is not given stays as it is.
    void UpdateFlapModeHoleDetails(int holeIndex, std::optional<int> lowestFlapsRecord,
                                   std::optional<SkimmoStarRankType> rawStarRank = {},
                                   std::optional<SkimmoStarRankType> lastSeenStarRank = {});

    int TotalStarValue() const;
    /// The number of holes with exactly that raw rank.
    int GetStarsByRank(SkimmoStarRankType rank) const;
    /// Only lowest flaps has ranks, so the game type makes no difference.
    int GetStarsByRankAndGameType(SkimmoGameType, SkimmoStarRankType rank) const { return GetStarsByRank(rank); }
    rules::CourseStanding Standing() const;

private:
    std::map<int, HoleDetails> _holeProgress;
};

template <>
struct JsonConverter<HoleDetails> {
    static Json Write(const HoleDetails& hole);
    static void Read(const Json& json, HoleDetails& hole);
};

} // namespace pw
