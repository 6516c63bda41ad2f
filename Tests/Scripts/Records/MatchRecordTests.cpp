/*
 * Checks the records that describe a match and its results: that they survive being written to
 * JSON and read back, and that rounds, birds and scores are put in the right order. Match details
 * can be written in a short form without defaults or in full, and both must read back as the same
 * record. Scores are compared by result alone, while equality also looks at the rank.
 */
#include "Scripts/DataManagement/Match/ScoreDetails.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Infrastructure/Serialization/SkimmoSerialization.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using namespace SkimmoSerialization;
using enum SkimmoStarRankType;
using testing::Pair;

TEST(MatchDetails, TravelWithoutTheirDefaultsAndComeBackTheSame) {
    EXPECT_EQ(SerializeEfficientJSON(SkimmoMatchDetails::CreateFriendlyMatchDetails()),
              R"({"game_mode":1,"max_players":8,"game_type":0,"course_selection_type":1,"hole_selection_type":1,)"
              R"("round_duration":45.0,"lobby_duration":1.5})");

    const Hole hole{{.Index = 4, .CourseID = "First"}};
    for (const SkimmoMatchDetails& details :
         {SkimmoMatchDetails(), SkimmoMatchDetails::CreateSandboxDetails(),
          SkimmoMatchDetails::CreateSinglePlayerMatchDetails(hole, SkimmoGameType::LowestFlaps)}) {
        // The short form relies on the reader to fill in what was left out, so the two must agree
        // on the defaults.
        EXPECT_EQ(DeserializeJSON<SkimmoMatchDetails>(SerializeEfficientJSON(details)), details);
        EXPECT_EQ(DeserializeJSON<SkimmoMatchDetails>(SerializeAllJSON(details)), details);
    }

    SkimmoMatchDetails specified;
    specified.CourseSelectionType = specified.HoleSelectionType = SkimmoMatchDetails::SelectionType::Specified;
    // A selection type that is absent reads as Specified. A null and an unknown key are passed
    // over.
    EXPECT_EQ(DeserializeJSON<SkimmoMatchDetails>(R"({"relay_code": null, "unknown": 1})"), specified);
}

TEST(MatchResult, KeepsItsRoundsInOrderAndRanksBirdsDensely) {
    SkimmoMatchResult sent;
    sent.RoundResults[9].Round = 9;
    // With a single round, the previous result is the latest one.
    EXPECT_EQ(sent.GetPreviousRoundResult(), sent.GetLatestRoundResult());
    RoundResult& round = sent.RoundResults[10] = {.Round = 10, .RoundWinners = {12, 4}};
    // Birds 12 and 4 share the best total of 10 and both get rank 0. Bird 5 with 7 then gets rank
    // 1, not 2, and bird 7 with 3 gets rank 2.
    for (const auto& [bird, total] : {std::pair<ObjectId, int>(12, 10), {7, 3}, {4, 10}, {5, 7}})
        round.BirdResults[bird] = {.NetworkId = bird, .FinishTime = 1.25f, .TotalScore = total};

    auto received = DeserializeJSON<SkimmoMatchResult>(SerializeAllJSON(sent));
    EXPECT_EQ(SerializeAllJSON(received), SerializeAllJSON(sent));
    EXPECT_EQ(received.GetPreviousRoundResult()->Round, 9);
    EXPECT_THAT(received.GetLatestRoundResult()->GetRanksForPlayers(),
                testing::ElementsAre(Pair(4, 0), Pair(5, 1), Pair(7, 2), Pair(12, 0)));

    // Round 12 is now the latest and there is no round 11. The gap is an error; round 10 is not
    // taken in its place.
    received.RoundResults[12].Round = 12;
    EXPECT_THROW(received.GetPreviousRoundResult(), MissingReferenceException);
}

TEST(ScoreDetails, TheBetterResultIsTheGreaterAndAnyBeatsNone) {
    // The arguments are the flap count, the rank and the last rank seen. Fewer flaps are better,
    // and no count is worse than any.
    const LowestFlapsScoreDetails none(std::nullopt, Gold, None), five(5, Gold, None), six(6, None, None);
    EXPECT_TRUE(five > six && six > none && none < five);
    // The rank plays no part in the order: Gold without a count equals an empty record.
    EXPECT_EQ(none.CompareTo(LowestFlapsScoreDetails()), 0);
    EXPECT_TRUE(RaceScoreDetails(12.5f, None, None) > RaceScoreDetails(13.0f, None, None));
    EXPECT_THROW(five.CompareTo(RaceScoreDetails()), ArgumentException);

    // The last rank seen does not count for equality, but the rank does.
    EXPECT_TRUE(five == LowestFlapsScoreDetails(5, Gold, Gold));
    EXPECT_FALSE(five == LowestFlapsScoreDetails(5, Super, None));
    // Gold is worth one star, but nothing without a flap count.
    EXPECT_EQ(std::tuple(five.StarValue(), six.StarValue(), none.StarValue()), std::tuple(1, 0, 0));
}

TEST(ScoreDetails, AreStoredAsThreeKeysAndNeverSeenAboveTheirRank) {
    EXPECT_EQ(DumpJson(ToJson(LowestFlapsScoreDetails())),
              R"({"flap_count":null,"star_rank":0,"last_seen_star_rank":0})");
    const auto read =
        FromJson<LowestFlapsScoreDetails>(ParseJson(R"({"flap_count": 7, "star_rank": 2, "last_seen_star_rank": 3})"));
    // The last rank seen was 3, above the rank of 2, and is lowered to it on reading.
    EXPECT_EQ(DumpJson(ToJson(read)), R"({"flap_count":7,"star_rank":2,"last_seen_star_rank":2})");

    const Hole hole{{.LowestFlapsModePars = {3, 5, 7, 9}}};
    // 7 flaps meet the third par exactly, which is Silver, the star_rank 2 read above.
    const BirdRoundResult result{.FlapCount = 7};
    EXPECT_TRUE(*ScoreDetailsFactory::CreateScoreDetails(SkimmoGameType::LowestFlaps, result, hole, true) == read);
    // The factory refuses Race although there is a RaceScoreDetails, and game type 2 as well.
    for (const SkimmoGameType unranked : {SkimmoGameType::Race, SkimmoGameType{2}})
        EXPECT_THROW(ScoreDetailsFactory::CreateScoreDetails(unranked, result, hole, true),
                     ArgumentOutOfRangeException);
}

} // namespace
} // namespace pw
