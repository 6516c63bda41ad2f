/*
 * Holes are finished through the helpers of PlayerTest, and the tests check which events that
 * raises, what it pays and what outlives a relaunch or a sign-in. The fixture turns each announced
 * change into a short line of text, so one ordered list shows both what was announced and when.
 * The later tests replace the reward map, which is shared static state, and push XP directly
 * instead of playing holes. Where a test relaunches, it asks the accounts again afterwards rather
 * than trusting what it read before.
 */
#include "Platform/Core/KeyValueStore.h"
#include "Scripts/DataManagement/Account/PendingLevelUps.h"
#include "Scripts/DataManagement/Account/SuperstarReveal.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Tests/Scripts/Backend/PlayerTest.h"

namespace pw {
namespace {

using Rank = SkimmoStarRankType;
using testing::ElementsAre;

// Subscribes to the static events once per test and writes them down in order of arrival as "what
// value", such as "stars 7" or "course0 3". A course rank appears as its number, so "course0 3" is
// gold.
class HoleResults : public PlayerTest {
protected:
    HoleResults() {
        using Details = SkimmoSinglePlayerDetails;
        Details::PlayerStarsChangedEvent.Subscribe(this, [this](int stars) { Note("stars", stars); });
        Details::PlayerUnlockedSuperstarsEvent.Subscribe(this, [this] { Note("superstars", "open"); });
        Details::PlayerUnlockedCourseEvent.Subscribe(
            this, [this](const Course& course) { Note("unlocked", course.CourseID); });
        Details::NewCourseRankAchieved.Subscribe(
            this, [this](const std::string& id, Rank rank, const SkimmoReward&) { Note(id, static_cast<int>(rank)); });
    }

    void Note(std::string_view what, const auto& value) { _events.push_back(fmt::format("{} {}", what, value)); }

    // Clears the list first, so the result holds just what this one finish raised, without
    // leftovers from earlier holes.
    std::vector<std::string> EventsOf(int hole, int flaps) {
        _events.clear();
        Finish(hole, flaps);
        return _events;
    }

    std::vector<std::string> _events;
};

TEST_F(HoleResults, OnlyABetterRankPaysAndEachStepIsAnnouncedOnce) {
    const SkimmoRewards& holeRewards = SkimmoAccountDetails::RewardsMap.HoleRewards;
    const int bronze = holeRewards.GetRewardForStarRank(Rank::Bronze).XP;
    const int silver = holeRewards.GetRewardForStarRank(Rank::Silver).XP;

    // Silver on an unplayed hole adds one star, since a star counts the hole and not its rank. One
    // flap fewer is still silver, so it lowers the record without an event, and the later bronze
    // changes nothing.
    EXPECT_THAT(EventsOf(0, Pars::SilverFlaps), ElementsAre("stars 1"));
    EXPECT_THAT(EventsOf(0, Pars::SilverFlaps - 1), ElementsAre());
    EXPECT_THAT(EventsOf(0, Pars::BronzeFlaps), ElementsAre());
    // A jump straight to silver also pays the bronze reward it passed over, once each, however
    // often the hole is played again.
    EXPECT_EQ(Account().XP(), bronze + silver);
    EXPECT_EQ(Progress().GetHoleDetails("course0", 0).LowestFlapsRecord(), Pars::SilverFlaps - 1);

    // A hole finished on the training ground leaves the star total at 1.
    Session().RecordFinishedHole({std::string(TRAINING_GROUND_COURSE_ID), *LevelDatabase::TryGetHole(1), 1, true});
    EXPECT_EQ(Progress().GetTotalStars(), 1);

    for (int hole = 1; hole < 6; ++hole)
        Finish(hole, Pars::GoldFlaps);
    // Holes 0 to 6 make seven stars, which is where course1 unlocks.
    EXPECT_THAT(EventsOf(6, Pars::GoldFlaps), ElementsAre("stars 7", "unlocked course1"));
    Finish(7, Pars::GoldFlaps);
    // Hole 8 is the last of course0. Hole 0 is still silver and the others are gold, so the course
    // takes the lowest rank, 2, and announces the bronze passed on the way.
    EXPECT_THAT(EventsOf(8, Pars::GoldFlaps), ElementsAre("stars 9", "course0 1", "course0 2"));
    // Hole 0 already had its star, so only the course moves up. It stops at gold, although the
    // hole is now super, because superstars are not open yet.
    EXPECT_THAT(EventsOf(0, Pars::SuperFlaps), ElementsAre("course0 3"));
}

TEST_F(HoleResults, TheHoleThatOpensSuperstarsPaysEachOfThemOnceAsTheServerDoes) {
    const int last = rules::RankedHolesForSuperstars - 1;
    // Holes 0 to 9 and 261 up to the one before last become super and the rest bronze. That
    // completes course0 in super and leaves course29 one hole short.
    for (int hole = 0; hole < last; ++hole)
        Finish(hole, hole < 10 || hole > 260 ? Pars::SuperFlaps : Pars::BronzeFlaps);
    EXPECT_EQ(Progress().GetClampedHoleRank(Rank::Super, false), Rank::Gold);
    SignIn();

    EXPECT_THAT(EventsOf(last, Pars::SuperFlaps),
                ElementsAre("stars 270", "superstars open", "course29 1", "course29 2", "course29 3", "course29 4"));
    EXPECT_TRUE(SuperstarReveal::ShouldShowSuperStarsEvent());
    // Nineteen holes are super: 0 to 9 and 261 to 269. The other two rewards are for course0 and
    // course29, whose nine holes are all super.
    EXPECT_EQ(Progress().GetBulkSuperstarRewards().size(), 19u + 2u);
    // Hole 20 goes from bronze to super, but its course still has bronze holes and the star was
    // already counted, so nothing is announced.
    EXPECT_THAT(EventsOf(20, Pars::SuperFlaps), ElementsAre());
    const Wealth local = CurrentWealth();
    EXPECT_EQ(SyncedWealth(), local);

    // Superstars are open, yet the rank is still shown as gold until the superstars menu has been
    // seen.
    EXPECT_EQ(Progress().GetClampedHoleRank("course0", 0), Rank::Gold);
    SuperstarReveal::HasSeenSuperstarsMenu = true;
    EXPECT_EQ(Progress().GetClampedHoleRank("course0", 0), Rank::Super);
}

TEST_F(HoleResults, WhatWasSeenStaysSeenEvenOnAnUnplayedCourse) {
    Finish(0, Pars::SuperFlaps);
    Progress().MarkAllCourseButtonAnimationsAsSeen();
    Progress().EditCourseDetails("course1").HasSeenUnlock = true;
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();

    Relaunch();
    SignIn();
    // Super was clamped to gold when the animations were marked as seen, so gold is the rank
    // remembered.
    EXPECT_EQ(Progress().GetHoleDetails("course0", 0).LastSeenFlapStarRank(), Rank::Gold);
    EXPECT_TRUE(Progress().GetCourseDetails("course0").HasSeenUnlock);
    EXPECT_TRUE(Progress().GetCourseDetails("course1").HasSeenUnlock);
    EXPECT_FALSE(Progress().GetCourseDetails("course2").HasSeenUnlock);
}

TEST_F(HoleResults, EveryLevelGainedIsRewardedOnceEvenByAnotherLevelsReward) {
    const auto start = [](int level) { return XPLevel::GetLevel(level)->Experience; };
    SkimmoAccountDetails::RewardsMap.XpLevelRewards = {
        {2, {.Bux = 1, .DiscoveredPartIds = {"canary-a/body", "robin/body"}}},
        {3, {.XP = start(4) - start(3), .Bux = 10}},
        {4, {.Bux = 100}},
    };
    SkimmoAccountDetails::LevelRewardedEvent.Subscribe(
        this, [&](const XPLevel& level, auto&) { Note("reward", level.Level); });
    SkimmoAccountDetails::LevelUpEvent.Subscribe(this, [&](int from, int to) { Note(std::to_string(from), to); });

    Account().SetXP(start(2) - 1);
    Account().SetXP(start(3));
    // 1 + 10 + 100: each level pays a different digit, so one paid twice or left out would show.
    EXPECT_EQ(Account().Bux().Balance, 111);
    EXPECT_EQ(BirdPartCatalog::GetPoolStatus("canary-a/body"), PoolStatus::Collected);
    EXPECT_EQ(BirdPartCatalog::GetPoolStatus("robin/body"), PoolStatus::Discovered);
    Account().SetXP(0);
    EXPECT_EQ(Account().ExperienceLevel, 1);
    // Level 4 is gained while level 3 is being paid, so its "3 4" comes before the outer "1 3".
    // Falling back to level 1 adds no line.
    EXPECT_THAT(_events, ElementsAre("reward 2", "reward 3", "reward 4", "3 4", "1 3"));
}

TEST_F(HoleResults, ALevelPaidButNotYetShownOutlastsARestartAndASignInAndWaitsOnce) {
    using PendingLevelUps::Entry;
    const auto levels = [] {
        std::vector<std::pair<int, std::vector<std::string>>> levels;
        for (const Entry& entry : PendingLevelUps::Read())
            levels.emplace_back(entry.Level, entry.DiscoveredParts);
        return levels;
    };
    using Levels = decltype(levels());
    const auto start = [](int level) { return XPLevel::GetLevel(level)->Experience; };
    SkimmoAccountDetails::RewardsMap.XpLevelRewards = {
        {2, {.Bux = 1, .DiscoveredPartIds = {"canary-a/body"}}},
        {3, {.Bux = 10}},
    };
    EXPECT_TRUE(PendingLevelUps::Read().empty());

    Account().SetXP(start(3));
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    EXPECT_EQ(levels(), (Levels{{2, {"canary-a/body"}}, {3, {}}}));

    Relaunch();
    EXPECT_EQ(Account().ExperienceLevel, 3);
    // The 1 and 10 bux are kept and not paid a second time by the relaunch.
    EXPECT_EQ(Account().Bux().Balance, 11);
    // A level reached again, as after the server's account has replaced this one, waits once.
    PendingLevelUps::Add({2, {"canary-a/body"}});
    EXPECT_EQ(levels(), (Levels{{2, {"canary-a/body"}}, {3, {}}}));

    PendingLevelUps::Remove(2);
    SignIn();
    Relaunch();
    EXPECT_EQ(levels(), (Levels{{3, {}}}));
    PendingLevelUps::Remove(3);
    // Removing the last waiting level deletes the key instead of storing an empty list.
    EXPECT_FALSE(PreferencesStore().HasKey(PendingLevelUps::StoreKey));

    PreferencesStore().SetString(PendingLevelUps::StoreKey, "[{\"level\": \"two\"}]");
    EXPECT_TRUE(PendingLevelUps::Read().empty());
    EXPECT_EQ(TakeLog("The levels waiting to be shown are unreadable"), 1);
}

} // namespace
} // namespace pw
