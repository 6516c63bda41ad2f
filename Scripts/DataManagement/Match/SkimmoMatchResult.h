#pragma once

#include "Platform/Core/Json.h"
#include "Platform/Net/NetworkIds.h"
#include "Scripts/DataManagement/Match/SkimmoGameType.h"

#include <map>

namespace pw {

/// Birds are named by their network object ids throughout.
struct BirdRoundResult {
    static constexpr ObjectId NoBird = std::numeric_limits<std::int32_t>::max();

    ObjectId NetworkId = NoBird;
    int FlapCount = 0;
    /// Seconds from the kick-off to the cup in a race; 0 for a bird that was not timed.
    float FinishTime = 0;
    int RoundScore = 0;
    /// Including this round.
    int TotalScore = 0;
    bool DidFindGhostHole = false;

    static const JsonSchema<BirdRoundResult>& Schema();
};

struct RoundResult {
    /// From 1.
    int Round = -1;
    std::vector<ObjectId> RoundWinners;
    OrderedMap<ObjectId, BirdRoundResult> BirdResults;

    static const JsonSchema<RoundResult>& Schema();

    BirdRoundResult* TryGetBirdResult(ObjectId bird);
    const BirdRoundResult* TryGetBirdResult(ObjectId bird) const;

    /// By total score, 0 being the best. Equal totals share a rank and no rank is skipped.
    std::map<ObjectId, int> GetRanksForPlayers() const;
};

/// What has happened in a match so far. The server keeps it and sends every change to the guests.
struct SkimmoMatchResult {
    SkimmoGameType GameType = SkimmoGameType::LowestFlaps;
    /// By round number, rising. Adding a round invalidates pointers to the others.
    OrderedMap<int, RoundResult> RoundResults;

    static const JsonSchema<SkimmoMatchResult>& Schema();

    RoundResult* TryGetRoundResult(int round);
    /// None, with a warning, before the first round.
    RoundResult* GetLatestRoundResult();
    const RoundResult* GetLatestRoundResult() const;
    /// The round before the latest, or the latest itself while it is the only one. Throws for a gap in the rounds.
    const RoundResult* GetPreviousRoundResult() const;
};

} // namespace pw
