/*
 * Pins down the shared rules with small hand-made tables, one long random run and the game's own
 * data files. The hand-made cases call a rule directly and compare its answer. The ShippedData
 * tests instead load files from the Assets folder and check them against each other or against a
 * fixed expectation, so they can fail after a change of data with no change of code.
 */
#include "Scripts/Rules/BirdParts.h"
#include "Scripts/Rules/CourseCatalog.h"
#include "Scripts/Rules/ExperienceLevels.h"
#include "Scripts/Rules/PlayerName.h"
#include "Scripts/Rules/Standings.h"

#include <gtest/gtest.h>

#include <random>

namespace pw::rules {
namespace {

// Found from the running executable, not the working directory, so the tests can be started from
// anywhere.
const std::filesystem::path Assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../Assets";

// The lengths fit a count of UTF-16 units from 3 to 16. "🐤a" is 2 + 1 = 3 and passes, "éé" is 2
// and fails although it takes four bytes, and eight chicks with an "a" come to 17.
TEST(PlayerName, IsJudgedByLengthAndThenByTheFilter) {
    using enum NameVerdict;
    const std::pair<const char*, NameVerdict> cases[] = {
        {"Pip", Valid},
        {"Sixteen letters!", Valid},
        {"éééééééééééééééé", Valid},
        {"🐤a", Valid},
        {"éé", WrongLength},
        {"Seventeen letters", WrongLength},
        {"🐤🐤🐤🐤🐤🐤🐤🐤a", WrongLength},
        {"two\nlines", Refused},
        {"abc\xff", Refused},
        {"xxSHITxx", Refused},
        {"s.h-i t", Refused},
        {"§HÎ7", Refused},
        {"|3itch", Refused},
        {"my ass hat", Refused},
        {"ass hat", Valid},
        {"Cumbria", Valid},
        {"in Cumbria", Refused},
        {"C0ck", Refused},
        {"Peacock", Valid},
        {"Grapes", Valid},
    };
    for (const auto& [name, verdict] : cases)
        EXPECT_EQ(CheckPlayerName(name), verdict) << name;
}

TEST(ExperienceLevels, MeasureTheWayThroughALevel) {
    const ExperienceLevels levels{{{1, "", 0}, {2, "", 100}, {3, "", 250}}};
    EXPECT_EQ(levels.GetLevelFromXp(99).Level, 1);
    EXPECT_EQ(levels.GetLevelFromXp(100).Level, 2);
    EXPECT_EQ(levels.GetXpRemainingInCurrentLevel(150), 100);
    // The share is not clamped: 50 XP against level 2, which runs from 100 to 250, is (50 - 100) /
    // 150, or minus a third.
    EXPECT_FLOAT_EQ(levels.GetLevelPercentDone(50, 2), -1 / 3.f);
    // Past the last threshold there is no next level to measure against, so both the remainder and
    // the share are 0, not 100 percent.
    EXPECT_EQ(levels.GetXpRemainingInCurrentLevel(400), 0);
    EXPECT_EQ(levels.GetLevelPercentDone(400, 3), 0);
    EXPECT_THROW(levels.GetLevelFromXp(-1), std::out_of_range);
}

TEST(Rarity, IsReadInAnyCaseOrAsANumber) {
    EXPECT_EQ(ReadRarity("Legendary"), PartRarity::Legendary);
    EXPECT_EQ(ReadRarity(1), PartRarity::Rare);
    for (const Json& value : {Json("mythic"), Json(4), Json()})
        EXPECT_THROW(ReadRarity(value), std::invalid_argument);
}

TEST(Achievements, AddUpTheSameHoleByHoleAsAllAtOnce) {
    CountedHoles counted;
    for (int course = 0; course < 30; ++course)
        counted[std::to_string(course)] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    using Tally = std::map<std::tuple<Achievement::Kind, std::string, SkimmoStarRankType>, int>;
    const auto add = [&](Tally& tally, const Standings& before, const Standings& after) {
        for (const Achievement& achievement : AchievementsBetween(before, after, counted))
            ++tally[{achievement.Type, achievement.CourseId, achievement.Rank}];
    };

    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1);
    Standings standings;
    Tally stepwise;
    for (int round = 0; round < 3000; ++round) {
        // A full copy, taken before operator[] below can add a course and before the references
        // change the standings in place.
        const Standings before = standings;
        CourseStanding& course = standings[std::to_string(random() % 30)];
        SkimmoStarRankType& rank = course.HoleRanks[random() % 9];
        // Ranks and the ghost hole can only be gained, as a step backwards would make the stepwise
        // tally count a gain twice.
        rank = std::max(rank, static_cast<SkimmoStarRankType>(random() % 5));
        course.HasFoundGhostHole |= random() % 50 == 0;
        add(stepwise, before, standings);
    }
    // Makes sure that 3000 rounds over 270 holes got far enough for superstars; otherwise the
    // tallies could agree without having covered them.
    ASSERT_TRUE(CanEarnSuperstars(standings));

    Tally atOnce;
    add(atOnce, {}, standings);
    EXPECT_EQ(stepwise, atOnce);
}

TEST(ShippedData, EveryHoleOfAWorldCountsTowardsItsCourse) {
    Json expected = Json::object();
    for (const CourseRecord& course : LoadCourseCatalog(Assets / "Courses").Courses) {
        for (const HoleRecord& hole : course.Holes) {
            // Courses without a world are left out of the expected file.
            if (!course.WorldID.empty())
                expected[course.CourseID][std::to_string(hole.Index)] = true;
        }
    }
    // Compared inside EXPECT_TRUE so that a failure prints the JSON the file should hold, ready to
    // be copied.
    EXPECT_TRUE(ReadDataFile(Assets / "Data/SinglePlayerCoursesAndHoles.json", ReadCountedHoles) ==
                ReadCountedHoles(expected))
        << "Data/SinglePlayerCoursesAndHoles.json should hold\n"
        << expected.dump();
}

TEST(ShippedData, EveryLevelUpBringsOneEggAndNoExperience) {
    const auto rewards = ReadDataFile(Assets / "Data/ProgressRewards.json", SkimmoRewardsMap::Read).XpLevelRewards;
    const auto levels = ReadDataFile(Assets / "Data/XPLevelsMetaData.json",
                                     [](const Json& json) { return ExperienceLevels::Read(json.at("xp_levels")); });
    const std::vector<SkimmoReward::ItemReward> egg{{"EggLevelUpReward", 1}};
    // Starts at 2 because nobody levels up into level 1; the requirement is asked of the level
    // being left.
    for (int level = 2; level <= levels.GetMaxLevel().Level; ++level) {
        SCOPED_TRACE(level);
        EXPECT_GT(levels.GetXpEarningRequirement(level - 1), 0);
        EXPECT_EQ(rewards.at(level).XP, 0);
        EXPECT_EQ(rewards.at(level).Items, egg);
    }
}

} // namespace
} // namespace pw::rules
