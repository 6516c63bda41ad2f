/*
 * Merges a game's reported results into the stored ones, keeping the better value, and pays for
 * what improved. Flaps and flags come from the report, but a hole's star rank is worked out here
 * from its best flaps and the content's pars. MergeAndPay finds the gains by comparing the merged
 * state with a copy taken beforehand. Completed tutorials are a separate entity, a list of ids
 * that grows without duplicates.
 */
#include "Server/Game/Progress.h"

#include "Server/Api/ApiError.h"
#include "Server/Game/Offers.h"
#include "Server/Game/Payout.h"

namespace pw::server {
namespace {

using Rank = rules::SkimmoStarRankType;

constexpr auto ProgressEntity = "single_player_progress";
constexpr auto TutorialsEntity = "tutorial_progress";
constexpr size_t MostTutorials = 256;

/// The record is sent twice, and the outer copy wins, as it does when the game reads one.
int ReportedFlaps(const Arguments& hole) {
    // The inner count is the fallback for the outer one. With neither, the result is
    // NoLowestFlaps, which MergeCourse takes as no result.
    const int inScore =
        hole.Object("lowest_flaps_mode_score").IntegerOr("flap_count", 0, rules::NoLowestFlaps, rules::NoLowestFlaps);
    return hole.IntegerOr("lowest_flaps_record", 0, rules::NoLowestFlaps, inScore);
}

Rank ReportedLastSeenRank(const Arguments& hole) {
    return Rank{hole.Object("lowest_flaps_mode_score").IntegerOr("last_seen_star_rank", 0, int(Rank::Super), 0)};
}

} // namespace

Progress Progress::Load(const Account& player) {
    Progress progress;
    const Json json = player.ReadEntity(ProgressEntity);
    for (const auto& [courseId, stored] : json.items()) {
        Course& course = progress._courses[courseId] = {stored.at("ghost"), stored.at("seen")};
        // The positions are index, flaps, rank and last seen rank, as Save writes them: [3, 5, 2,
        // 1] is hole 3 in 5 flaps with rank 2, of which rank 1 has been seen. Another order would
        // misread stored progress.
        for (const Json& hole : stored.at("holes"))
            course.Holes[hole.at(0)] = {hole.at(1), hole.at(2), hole.at(3)};
    }
    return progress;
}

/// In a tenth of the space that the game's form takes.
void Progress::Save(Account& player) const {
    Json json = Json::object();
    for (const auto& [courseId, course] : _courses) {
        Json holes = Json::array();
        for (const auto& [index, hole] : course.Holes)
            holes.push_back({index, hole.Flaps, hole.Rank, hole.LastSeenRank});
        json[courseId] = {
            {"ghost", course.HasFoundGhostHole}, {"seen", course.HasSeenUnlock}, {"holes", std::move(holes)}};
    }
    player.WriteEntity(ProgressEntity, json);
}

Json Progress::MergeAndPay(Account& player, const Content& content, const Arguments& details) {
    const Progress before = *this;
    const Arguments reported = details.Object("course_progress");
    // Walks the content's courses, so that an unknown course in the report is ignored.
    for (const rules::CourseRecord& record : content.Courses.Courses) {
        const char* id = record.CourseID.c_str();
        if (record.CourseID != rules::TRAINING_GROUND_COURSE_ID && reported.Has(id))
            MergeCourse(_courses[id], record, reported.Object(id));
    }
    // Without a change there is no write and no pay. A course reported for the first time gains an
    // entry even without results, and so gets past this check.
    if (_courses == before._courses)
        return Json::array();

    Save(player);
    FillPiggyBank(player, content, CountHolesImprovedSince(before));
    std::vector<rules::SkimmoReward> rewards;
    for (const auto& achievement : AchievementsBetween(before.Standings(), Standings(), content.CountedHoles))
        rewards.push_back(achievement.Reward(content.Rewards));
    return PayRewards(player, content, std::move(rewards));
}

void Progress::MergeCourse(Course& course, const rules::CourseRecord& record, const Arguments& reported) {
    // Once set, a flag stays set, whatever a later report says.
    course.HasFoundGhostHole |= reported.Flag("has_found_ghost_hole");
    course.HasSeenUnlock |= reported.Flag("has_seen_unlock");

    const Arguments holes = reported.Object("hole_progress");
    for (const rules::HoleRecord& holeRecord : record.Holes) {
        const Arguments result = holes.Object(std::to_string(holeRecord.Index).c_str());
        const int flaps = ReportedFlaps(result);
        // A hole without a result must not gain an entry in Holes.
        if (flaps == rules::NoLowestFlaps)
            continue;
        Hole& hole = course.Holes[holeRecord.Index];
        hole.Flaps = std::min(hole.Flaps, flaps);
        // A rank outlasts a tightening of the pars, or it could be earned and paid a second time.
        hole.Rank = std::max(hole.Rank, CalculateStarRank(holeRecord.LowestFlapsModePars, hole.Flaps, true));
        // Keeps the seen rank from falling or passing the earned one. With 1 seen and 3 earned, a
        // report of 0 gives 1 and a report of 2 gives 2. Rank must be updated first, as it is the
        // upper bound.
        hole.LastSeenRank = std::clamp(ReportedLastSeenRank(result), hole.LastSeenRank, hole.Rank);
    }
}

// Takes a copy, as [] adds the holes that it lacks. Those start at NoLowestFlaps, so a first
// result of 5 flaps counts as improved; after that, another 5 does not and a 4 does.
int Progress::CountHolesImprovedSince(Progress before) const {
    int count = 0;
    for (const auto& [courseId, course] : _courses) {
        for (const auto& [index, hole] : course.Holes)
            count += hole.Flaps < before._courses[courseId].Holes[index].Flaps;
    }
    return count;
}

rules::Standings Progress::Standings() const {
    rules::Standings standings;
    for (const auto& [courseId, course] : _courses) {
        rules::CourseStanding& standing = standings[courseId];
        standing.HasFoundGhostHole = course.HasFoundGhostHole;
        for (const auto& [index, hole] : course.Holes)
            standing.HoleRanks[index] = hole.Rank;
    }
    return standings;
}

Json Progress::Write() const {
    // No race results are kept, so each hole is written with this blank score.
    static const Json noRaceScore{{"finish_time", nullptr}, {"star_rank", 0}, {"last_seen_star_rank", 0}};
    Json courses = Json::object();
    for (const auto& [courseId, course] : _courses) {
        Json holes = Json::object();
        for (const auto& [index, hole] : course.Holes) {
            Json score{
                {"flap_count", hole.Flaps}, {"star_rank", hole.Rank}, {"last_seen_star_rank", hole.LastSeenRank}};
            holes[std::to_string(index)] = {{"lowest_flaps_mode_score", std::move(score)},
                                            {"race_mode_score", noRaceScore},
                                            {"lowest_flaps_record", hole.Flaps},
                                            {"star_rank", hole.Rank}};
        }
        courses[courseId] = {{"has_found_ghost_hole", course.HasFoundGhostHole},
                             {"has_seen_unlock", course.HasSeenUnlock},
                             {"hole_progress", std::move(holes)}};
    }
    return {{"course_progress", std::move(courses)}};
}

std::vector<std::string> LoadCompletedTutorials(const Account& player) {
    const Json json = player.ReadEntity(TutorialsEntity);
    return json.is_null() ? std::vector<std::string>() : json.get<std::vector<std::string>>();
}

std::vector<std::string> AddCompletedTutorials(Account& player, const std::vector<std::string>& ids) {
    std::vector<std::string> completed = LoadCompletedTutorials(player);
    for (const std::string& id : ids) {
        if (std::ranges::count(completed, id) == 0)
            completed.push_back(id);
        // Thrown before the write, so a refused report leaves the stored list as it was. With 256
        // ids stored, a repeated id still passes and a new one is refused.
        if (completed.size() > MostTutorials)
            throw Refusal("too many tutorials");
    }
    player.WriteEntity(TutorialsEntity, completed);
    return completed;
}

} // namespace pw::server
