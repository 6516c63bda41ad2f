/*
 * Keeps the best results of each hole, sums them up for a course, and converts both to and from
 * JSON. A course stores only the holes that have been written to, and lookups supply an unfinished
 * hole for the others. Star totals, rank counts and the standing are worked out from that map at
 * each call, so there is no cached sum to keep in step.
 */
#include "Scripts/DataManagement/Account/CourseDetails.h"

#include "Scripts/Infrastructure/Extensions/TarvoHelpers.h"

namespace pw {

namespace {

constexpr const char* LowestFlapsScoreKey = "lowest_flaps_mode_score";
constexpr const char* RaceScoreKey = "race_mode_score";
// These two mirror members of the lowest-flaps score, and win over them on reading.
constexpr const char* RecordKey = "lowest_flaps_record";
constexpr const char* StarRankKey = "star_rank";

} // namespace

HoleDetails::HoleDetails(int lowestFlapsRecord, SkimmoStarRankType lowestFlapsStarRank,
                         SkimmoStarRankType lastSeenFlapsStarRank)
    : _lowestFlapsModeScore(lowestFlapsRecord, lowestFlapsStarRank, lastSeenFlapsStarRank) {}

HoleDetails::HoleDetails(LowestFlapsScoreDetails lowestFlapsModeScore, RaceScoreDetails raceModeScore)
    : _lowestFlapsModeScore(std::move(lowestFlapsModeScore)), _raceModeScore(std::move(raceModeScore)) {}

const IScoreDetails& HoleDetails::operator[](SkimmoGameType gameType) const {
    switch (gameType) {
    case SkimmoGameType::LowestFlaps: return _lowestFlapsModeScore;
    case SkimmoGameType::Race: return _raceModeScore;
    }
    throw ArgumentOutOfRangeException(fmt::format("The gameType {0} has no score.", static_cast<int>(gameType)),
                                      "gameType");
}

// A hole without a flap count is written with NoLowestFlaps as its record, so it reads back with
// that number instead of an empty count. LowestFlapsRecord gives the same answer for both.
Json JsonConverter<HoleDetails>::Write(const HoleDetails& hole) {
    return {{LowestFlapsScoreKey, ToJson(hole.LowestFlapsScore())},
            {RaceScoreKey, ToJson(hole.RaceScore())},
            {RecordKey, hole.LowestFlapsRecord()},
            {StarRankKey, ToJson(hole.LowestFlapsStarRank())}};
}

void JsonConverter<HoleDetails>::Read(const Json& json, HoleDetails& hole) {
    using TarvoHelpers::GetProperty;
    auto flaps = GetProperty<LowestFlapsScoreDetails>(json, LowestFlapsScoreKey);
    // The nested value is the fallback. With 5 in the nested score and 4 under the outer key the
    // hole reads as 4, and without the outer key it stays 5.
    flaps.FlapCount = GetProperty(json, RecordKey, flaps.FlapCount);
    flaps.RawStarRank = GetProperty(json, StarRankKey, flaps.RawStarRank);
    hole = HoleDetails(flaps, GetProperty<RaceScoreDetails>(json, RaceScoreKey));
}

const JsonSchema<CourseDetails>& CourseDetails::Schema() {
    static const JsonSchema<CourseDetails> schema{
        {"has_found_ghost_hole", &CourseDetails::HasFoundGhostHole},
        {"has_seen_unlock", &CourseDetails::HasSeenUnlock},
        {"hole_progress", &CourseDetails::_holeProgress},
    };
    return schema;
}

// Looks the hole up without inserting it, so asking about an unplayed hole leaves no entry behind
// to be saved or counted.
HoleDetails CourseDetails::GetHoleDetails(int holeIndex) const {
    const auto hole = _holeProgress.find(holeIndex);
    return hole != _holeProgress.end() ? hole->second : HoleDetails();
}

void CourseDetails::UpdateFlapModeHoleDetails(int holeIndex, std::optional<int> lowestFlapsRecord,
                                              std::optional<SkimmoStarRankType> rawStarRank,
                                              std::optional<SkimmoStarRankType> lastSeenStarRank) {
    // Creates an unfinished hole if there is none, so the fallbacks below have something to read.
    HoleDetails& hole = _holeProgress[holeIndex];
    hole = HoleDetails(lowestFlapsRecord.value_or(hole.LowestFlapsRecord()),
                       rawStarRank.value_or(hole.LowestFlapsStarRank()),
                       lastSeenStarRank.value_or(hole.LastSeenFlapStarRank()));
}

int CourseDetails::TotalStarValue() const {
    int total = 0;
    for (const auto& [index, hole] : _holeProgress)
        total += hole.TotalStarValue();
    return total;
}

// Counts stored holes only, so a hole without an entry is missing even from the count for None.
int CourseDetails::GetStarsByRank(SkimmoStarRankType rank) const {
    return static_cast<int>(
        std::ranges::count(std::views::values(_holeProgress), rank, &HoleDetails::LowestFlapsStarRank));
}

// Hands over the raw ranks: a Super counts as Super here even while the player is shown Gold.
rules::CourseStanding CourseDetails::Standing() const {
    rules::CourseStanding standing{.HasFoundGhostHole = HasFoundGhostHole};
    for (const auto& [index, hole] : _holeProgress)
        standing.HoleRanks[index] = hole.LowestFlapsStarRank();
    return standing;
}

} // namespace pw
