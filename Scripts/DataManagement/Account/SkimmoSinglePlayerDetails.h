#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"
#include "Scripts/DataManagement/Account/CourseDetails.h"

namespace pw {

using rules::SkimmoReward;
using rules::SkimmoRewards;
using rules::SkimmoRewardsMap;

/// The player's single-player record, and what follows from it: stars, course ranks, superstars.
class SkimmoSinglePlayerDetails {
public:
    static constexpr const char* PayloadKey = "single_player_details";
    static constexpr const char* SinglePlayerCoursesAndHolesKey = "SinglePlayerCoursesAndHoles.json";

    // Raised by `SetFlapsForCourseAndHole`, in this order.
    /// The new total.
    static inline Event<int> PlayerStarsChangedEvent;
    static inline Event<> PlayerUnlockedSuperstarsEvent;
    static inline Event<const Course&> PlayerUnlockedCourseEvent;
    /// The course's id, the rank and what it paid.
    static inline Event<const std::string&, SkimmoStarRankType, const SkimmoReward&> NewCourseRankAchieved;

    /// Loads which holes count towards each course's rank. A failure is logged, and leaves every course unranked.
    static Task<> InitStaticDataAsync();
    static const JsonSchema<SkimmoSinglePlayerDetails>& Schema();

    /// An empty record for a course that has none.
    const CourseDetails& GetCourseDetails(const std::string& courseId) const;
    /// For changing the record, which is stored from now on. Broadcast the account change afterwards.
    CourseDetails& EditCourseDetails(const std::string& courseId) { return _courseProgress[courseId]; }
    HoleDetails GetHoleDetails(const std::string& courseId, int holeIndex) const;

    int GetTotalStars() const;
    int GetAccountStarsForCourseForStarRank(const std::string& courseId, SkimmoStarRankType rank) const;
    bool HasCourseUnlocked(const Course& course) const { return course.IsUnlocked(GetTotalStars()); }
    /// The world courses that so many stars unlock, in play order.
    static std::vector<const Course*> GetCoursesForStarCount(int starCount);
    static SkimmoStarRankType GetStarRankAchievedForCourse(const std::string& courseId,
                                                           const CourseDetails& courseDetails, bool canEarnSuperStar);

    bool CanEarnSuperstars() const;
    bool CanShowSuperStars() const;
    /// The rank to show: Super reads as Gold until superstars are open and, if asked, revealed.
    SkimmoStarRankType GetClampedHoleRank(SkimmoStarRankType rank, bool clampIfSuperstarRevealUnseen = true) const;
    SkimmoStarRankType GetClampedHoleRank(const HoleDetails& hole) const;
    SkimmoStarRankType GetClampedHoleRank(const std::string& courseId, int holeIndex) const;
    /// What all Super ranks pay together: those of holes, then those of courses.
    std::vector<SkimmoReward> GetBulkSuperstarRewards() const;
    static void GiveBulkRewards(const std::vector<SkimmoReward>& rewards);

    /// Keeps the better result and pays what it newly earns to the session's account. The caller broadcasts.
    void SetFlapsForCourseAndHole(const std::string& courseId, const Hole& hole, int flaps, bool didFindGhostHole);
    /// For set-ups: replaces the result, as already seen, without rewards or events.
    void OverwriteFlapsForCourseAndHoleRaw(const std::string& courseId, const Hole& hole, int flaps,
                                           bool didFindGhostHole);
    /// So that a device that is new to the account does not replay what the player has seen elsewhere.
    void MarkAllCourseButtonAnimationsAsSeen();

private:
    static Task<rules::CountedHoles> InitCoursesAndHolesMapAsync();
    static void AnnounceUnlockedCourses(int starsBefore, int starsAfter);

    rules::Standings Standings() const;
    void KeepBetterResult(const std::string& courseId, const Hole& hole, int flaps, bool didFindGhostHole);
    void OpenSuperstars() const;

    static inline rules::CountedHoles _coursesAndHolesMap;

    std::map<std::string, CourseDetails> _courseProgress;
};

} // namespace pw
