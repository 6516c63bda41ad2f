/*
 * Records lowest-flaps results and turns what they change into rewards and events.
 * SetFlapsForCourseAndHole takes the standings before and after KeepBetterResult, and the rules
 * name the achievements that lie between them. Ranks are stored raw, and GetClampedHoleRank lowers
 * a Super to Gold for as long as it may not be shown. Both the counted holes and the account's
 * RewardsMap must be loaded before a result is recorded, or ranks and payments are worked out from
 * empty tables.
 */
#include "Scripts/DataManagement/Account/SkimmoSinglePlayerDetails.h"

#include "Scripts/DataManagement/Account/SuperstarReveal.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/DataManagement/DataFiles.h"
#include "Scripts/Session/SkimmoClientSessionManager.h"

namespace pw {

namespace {

using Rank = SkimmoStarRankType;

// Indexed by the number of the rank, so the order must follow the enum.
constexpr std::array RankNames{"None", "Bronze", "Silver", "Gold", "Super"};

// Pays the session's current account, since these details hold no link to the account that they
// belong to.
void Give(const SkimmoReward& reward) {
    SkimmoClientSessionManager::Singleton()->AccountDetails().GiveRewards(reward);
}

} // namespace

Task<> SkimmoSinglePlayerDetails::InitStaticDataAsync() {
    _coursesAndHolesMap = co_await InitCoursesAndHolesMapAsync();
}

Task<rules::CountedHoles> SkimmoSinglePlayerDetails::InitCoursesAndHolesMapAsync() {
    rules::CountedHoles counted;
    LogExceptions([&] {
        const auto start = std::chrono::steady_clock::now();
        counted = rules::ReadCountedHoles(ReadShippedDataFile(SinglePlayerCoursesAndHolesKey));
        std::string report = fmt::format("Finished initializing {0} in {1}ms", "_coursesAndHolesMap",
                                         (std::chrono::steady_clock::now() - start) / std::chrono::milliseconds(1));
        for (const auto& [courseId, holes] : counted)
            report += fmt::format("\nHolesMap[{0}] = {1}", courseId, fmt::join(holes, ","));
        Log::Info("{0}", report);
    });
    co_return counted;
}

const JsonSchema<SkimmoSinglePlayerDetails>& SkimmoSinglePlayerDetails::Schema() {
    static const JsonSchema<SkimmoSinglePlayerDetails> schema{
        {"course_progress", &SkimmoSinglePlayerDetails::_courseProgress},
    };
    return schema;
}

// An unknown course gives a reference to one shared, empty course, so the lookup stays const and
// adds no progress entry.
const CourseDetails& SkimmoSinglePlayerDetails::GetCourseDetails(const std::string& courseId) const {
    static const CourseDetails unplayed;
    const auto course = _courseProgress.find(courseId);
    return course != _courseProgress.end() ? course->second : unplayed;
}

HoleDetails SkimmoSinglePlayerDetails::GetHoleDetails(const std::string& courseId, int holeIndex) const {
    return GetCourseDetails(courseId).GetHoleDetails(holeIndex);
}

int SkimmoSinglePlayerDetails::GetTotalStars() const {
    int total = 0;
    for (const auto& [courseId, course] : _courseProgress)
        total += course.TotalStarValue();
    return total;
}

int SkimmoSinglePlayerDetails::GetAccountStarsForCourseForStarRank(const std::string& courseId, Rank rank) const {
    return GetCourseDetails(courseId).GetStarsByRank(rank);
}

std::vector<const Course*> SkimmoSinglePlayerDetails::GetCoursesForStarCount(int starCount) {
    std::vector<const Course*> courses = LevelDatabase::AllCourses();
    std::erase_if(courses, [&](const Course* course) { return !course->IsUnlocked(starCount); });
    return courses;
}

Rank SkimmoSinglePlayerDetails::GetStarRankAchievedForCourse(const std::string& courseId,
                                                             const CourseDetails& courseDetails,
                                                             bool canEarnSuperStar) {
    return rules::CourseRank(courseId, courseDetails.Standing(), _coursesAndHolesMap, canEarnSuperStar);
}

// A copy, which later changes to the progress do not touch. SetFlapsForCourseAndHole needs that
// for its comparison.
rules::Standings SkimmoSinglePlayerDetails::Standings() const {
    rules::Standings standings;
    for (const auto& [courseId, course] : _courseProgress)
        standings[courseId] = course.Standing();
    return standings;
}

bool SkimmoSinglePlayerDetails::CanEarnSuperstars() const {
    return rules::CanEarnSuperstars(Standings());
}

bool SkimmoSinglePlayerDetails::CanShowSuperStars() const {
    return SuperstarReveal::HasSeenSuperstarsMenu && CanEarnSuperstars();
}

// Ranks below Super pass unchanged. If superstars can be earned but their menu has not been seen,
// a Super comes out as Gold with the flag set and as Super without it.
Rank SkimmoSinglePlayerDetails::GetClampedHoleRank(Rank rank, bool clampIfSuperstarRevealUnseen) const {
    if (rank < Rank::Super)
        return rank;
    const bool isShown = clampIfSuperstarRevealUnseen ? CanShowSuperStars() : CanEarnSuperstars();
    return isShown ? Rank::Super : Rank::Gold;
}

Rank SkimmoSinglePlayerDetails::GetClampedHoleRank(const HoleDetails& hole) const {
    return GetClampedHoleRank(hole.LowestFlapsStarRank());
}

Rank SkimmoSinglePlayerDetails::GetClampedHoleRank(const std::string& courseId, int holeIndex) const {
    return GetClampedHoleRank(GetHoleDetails(courseId, holeIndex));
}

std::vector<SkimmoReward> SkimmoSinglePlayerDetails::GetBulkSuperstarRewards() const {
    Log::Info("GetBulkSuperstarRewards");
    int holes = 0;
    int courses = 0;
    for (const auto& [courseId, course] : _courseProgress) {
        holes += course.GetStarsByRank(Rank::Super);
        // Superstars are taken as open whatever the standings say, and the comparison adds 1 for a
        // course at Super.
        courses += GetStarRankAchievedForCourse(courseId, course, true) == Rank::Super;
    }
    const SkimmoRewardsMap& map = SkimmoAccountDetails::RewardsMap;
    // One reward for each Super, holes first: three holes and one course give four rewards.
    std::vector rewards(holes, map.HoleRewards.GetRewardForStarRank(Rank::Super));
    rewards.insert(rewards.end(), courses, map.CourseRewards.GetRewardForStarRank(Rank::Super));
    return rewards;
}

void SkimmoSinglePlayerDetails::GiveBulkRewards(const std::vector<SkimmoReward>& rewards) {
    std::ranges::for_each(rewards, Give);
}

void SkimmoSinglePlayerDetails::SetFlapsForCourseAndHole(const std::string& courseId, const Hole& hole, int flaps,
                                                         bool didFindGhostHole) {
    using Kind = rules::Achievement::Kind;
    // The training ground keeps no record, pays nothing and raises no event.
    if (courseId == TRAINING_GROUND_COURSE_ID)
        return;

    // Both have to be taken before KeepBetterResult, which changes the progress in place.
    const rules::Standings before = Standings();
    const int starsBefore = GetTotalStars();
    KeepBetterResult(courseId, hole, flaps, didFindGhostHole);
    const int starsAfter = GetTotalStars();
    const auto earned = rules::AchievementsBetween(before, Standings(), _coursesAndHolesMap);

    // When superstars open, every Super rank is paid in one go.
    const bool opensSuperstars = !rules::CanEarnSuperstars(before) && CanEarnSuperstars();
    // The result is stored by now, so GetBulkSuperstarRewards counts a Super earned just now as
    // well. Paying it separately too would pay it twice.
    const auto isPaidInBulk = [&](const rules::Achievement& each) {
        return opensSuperstars && each.Rank == Rank::Super;
    };

    for (const rules::Achievement& each : earned) {
        if (each.Type == Kind::HoleRank && !isPaidInBulk(each)) {
            Log::Info("Rewarding newly earned star {0}", static_cast<int>(each.Rank));
            Give(each.Reward(SkimmoAccountDetails::RewardsMap));
        }
    }
    if (starsAfter > starsBefore)
        PlayerStarsChangedEvent.Raise(starsAfter);
    if (opensSuperstars)
        OpenSuperstars();
    AnnounceUnlockedCourses(starsBefore, starsAfter);

    // Course achievements follow once the hole ranks, the bulk payment and the unlocked courses
    // are done. Those of other courses are passed over here, though the bulk payment covers a
    // Super on any course.
    for (const rules::Achievement& each : earned) {
        if (each.Type == Kind::HoleRank || each.CourseId != courseId)
            continue;
        const SkimmoReward reward = each.Reward(SkimmoAccountDetails::RewardsMap);
        if (!isPaidInBulk(each))
            Give(reward);
        // Raised even if the rank was paid in bulk. The reward that goes along has been paid
        // already, so a listener must not pay it again.
        if (each.Type == Kind::CourseRank)
            NewCourseRankAchieved.Raise(courseId, each.Rank, reward);
    }
}

void SkimmoSinglePlayerDetails::KeepBetterResult(const std::string& courseId, const Hole& hole, int flaps,
                                                 bool didFindGhostHole) {
    CourseDetails& course = EditCourseDetails(courseId);
    const HoleDetails old = course.GetHoleDetails(hole.Index);
    // For a hole that was never finished this takes the new result, which relies on NoLowestFlaps
    // being larger than any real count.
    const int record = std::min(old.LowestFlapsRecord(), flaps);
    const Rank earned = hole.CalculateStarRank(record, SkimmoGameType::LowestFlaps, true);
    // The rank earned is the lower bound, so the old rank can rise but not fall: Bronze with
    // Silver earned becomes Silver, and Gold with Silver earned stays Gold.
    const Rank rank = std::clamp(old.LowestFlapsStarRank(), earned, Rank::Super);
    Log::Info("Setting flaps for course:{0} hole:{1} flaps:{2} starRank:{3}", courseId, hole.Index, flaps,
              RankNames[static_cast<size_t>(rank)]);
    // The last seen rank is not passed and stays behind, so a new rank can be told from one
    // already seen.
    course.UpdateFlapModeHoleDetails(hole.Index, record, rank);
    course.HasFoundGhostHole |= didFindGhostHole;
}

void SkimmoSinglePlayerDetails::OpenSuperstars() const {
    PlayerUnlockedSuperstarsEvent.Raise();
    // The list is complete before the first reward is paid, so payments cannot change what is
    // counted.
    GiveBulkRewards(GetBulkSuperstarRewards());
    SuperstarReveal::TriggerSuperStarsUnlockedEvent();
}

// With equal totals no course passes one test and fails the other, so the caller need not check
// for a change.
void SkimmoSinglePlayerDetails::AnnounceUnlockedCourses(int starsBefore, int starsAfter) {
    for (const Course* course : GetCoursesForStarCount(starsAfter)) {
        if (!course->IsUnlocked(starsBefore))
            PlayerUnlockedCourseEvent.Raise(*course);
    }
}

// Stores the result as given, even if it is worse than the old one, and neither pays nor raises
// events. The rank also goes in as last seen, so it does not count as new.
void SkimmoSinglePlayerDetails::OverwriteFlapsForCourseAndHoleRaw(const std::string& courseId, const Hole& hole,
                                                                  int flaps, bool didFindGhostHole) {
    const Rank rank = hole.CalculateStarRank(flaps, SkimmoGameType::LowestFlaps, true);
    CourseDetails& course = EditCourseDetails(courseId);
    course.UpdateFlapModeHoleDetails(hole.Index, flaps, rank, rank);
    course.HasFoundGhostHole |= didFindGhostHole;
}

void SkimmoSinglePlayerDetails::MarkAllCourseButtonAnimationsAsSeen() {
    for (auto& [id, details] : _courseProgress) {
        const Course* course = LevelDatabase::TryGetCourse(id);
        if (!course) {
            Log::Error("Can't check if course is unlocked because LevelDatabase didn't return a course for '{0}'", id);
            // Skips the holes of that course as well as its unlock.
            continue;
        }
        if (HasCourseUnlocked(*course) && !details.HasSeenUnlock) {
            Log::Info("Skipping course unlock animation for course '{0}' on because course is already unlocked", id);
            details.HasSeenUnlock = true;
        }
        // Each index exists already, so the update inserts nothing and the loop's iterators stay
        // valid. While a Super is lowered to Gold, Gold is what gets marked as seen, so the Super
        // still differs from it once it may be shown.
        for (const auto& [index, hole] : details.HoleProgress())
            details.UpdateFlapModeHoleDetails(index, {}, {}, GetClampedHoleRank(hole));
    }
}

} // namespace pw
