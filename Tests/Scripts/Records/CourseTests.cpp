/*
 * Writes a small course catalogue to the asset folder and checks how it is loaded, numbered and
 * searched, and how faults in it are reported. The fixture only writes the files; each test calls
 * LevelDatabase::Initialize itself, after its own changes, because the database loads once and
 * keeps the outcome. The last test needs no files and checks how a score is ranked against a
 * hole's pars.
 */
#include "Platform/Assets/Assets.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace pw {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Courses : public EngineTest {
protected:
    Courses() { WriteCatalog(); }

    // The folders' names are out of play order on purpose.
    void WriteCatalog() {
        WriteAsset("Courses/Social.hole", "");
        // The index puts this world first although its folder sorts last, and the list puts B
        // before A. Play order is therefore First, Second, Third.
        WriteAsset("Courses/Z/world.json", R"({"id": "Low", "index": 0, "name": "L", "courses": ["B", "A"]})");
        WriteAsset("Courses/A/world.json", R"({"id": "High", "index": 1, "name": "H", "courses": ["C"]})");
        WriteCourse("Z/B", "First");
        WriteCourse("Z/A", "Second");
        WriteCourse("A/C", "Third");
        WriteCourse("Practice", "Training Grounds");
    }

    // Makes a course of two holes, of which only the second has a ghost. The folder is relative to
    // Courses and need not resemble the id, so a test notices if the two are mixed up.
    void WriteCourse(const std::string& folder, const std::string& id) {
        WriteAsset("Courses/" + folder + "/1.hole", "");
        WriteAsset("Courses/" + folder + "/2.hole", "");
        WriteAsset("Courses/" + folder + "/course.json", R"({"id": ")" + id + R"(", "name": "N", "holes": [
            {"file": "1.hole", "pars": [3, 5, 7, 9]}, {"file": "2.hole", "pars": [0, 1, 2, 3], "ghost": true}]})");
    }
};

TEST_F(Courses, AreNumberedInPlayOrderWithTrainingOutsideEveryWorld) {
    // Before the load a lookup finds nothing instead of failing.
    EXPECT_FALSE(LevelDatabase::TryGetCourse(0));
    Await(LevelDatabase::Initialize());

    std::vector<int> route;
    for (const Hole* hole = LevelDatabase::TryGetHole(0); hole; hole = LevelDatabase::TryGetNextHole(*hole))
        route.push_back(hole->GlobalIndex);
    // A hole's number is its course's place in play order times 100, plus its own index. Hole 101
    // is thus the second hole of the second course, Courses/Z/A/2. The training course is not on
    // the route.
    EXPECT_THAT(route, testing::ElementsAre(0, 1, 100, 101, 200, 201));
    EXPECT_EQ(LevelDatabase::TryGetHole(101), LevelDatabase::TryGetHole("Courses/Z/A/2"));
    EXPECT_TRUE(LevelDatabase::TryGetHole(101)->HasGhostHole);
    EXPECT_FALSE(LevelDatabase::TryGetHole(-1));

    const World& high = *LevelDatabase::TryGetNextWorld(*LevelDatabase::TryGetWorld("Low"));
    EXPECT_EQ(high.Courses.at(0)->CourseID, "Third");
    EXPECT_FALSE(high.IsUnlocked(13));
    EXPECT_TRUE(high.IsUnlocked(14));
    EXPECT_TRUE(high.IsUnlocked()) << "There is no session.";

    const Course* training = LevelDatabase::TrainingGrounds();
    // The training course comes last and only on request; by default neither the lists nor the
    // lookups include it.
    EXPECT_EQ(LevelDatabase::GetAllCourses(true).back(), training);
    EXPECT_EQ(LevelDatabase::AllCourses().size(), 3u);
    EXPECT_FALSE(LevelDatabase::TryGetCourse("Training Grounds"));
    EXPECT_FALSE(LevelDatabase::TryGetHole("Courses/Practice/1"));
    EXPECT_EQ(LevelDatabase::TryGetHole("Courses/Practice/1", true), &training->Holes[0]);

    // The order matters: the training course is reported last and still must not replace the
    // course and world remembered before it.
    LevelDatabase::UpdateLastPlayedData(high);
    LevelDatabase::UpdateLastPlayedData(*training);
    EXPECT_EQ(LevelDatabase::LastPlayedCourseID, "Third");
    EXPECT_EQ(LevelDatabase::LastPlayedWorldID, "High");
}

TEST_F(Courses, OnlyListedLevelKeysLeadToFiles) {
    // The file exists before the load, but no course.json lists it.
    WriteAsset("Courses/Z/B/Unlisted.hole", "");
    Await(LevelDatabase::Initialize());

    EXPECT_EQ(LevelDatabase::TryGetLevelFile("Courses/Social"), Assets::Path("Courses/Social.hole"));
    EXPECT_EQ(LevelDatabase::TryGetLevelFile("Courses/Practice/2"), Assets::Path("Courses/Practice/2.hole"));
    const std::string path = Assets::Path("Courses/Social.hole");
    // Keys are matched as a whole and not turned into paths. Three of these would lead to an
    // existing file if they were, by a detour, with the extension or as a full path, and are
    // refused all the same.
    for (const char* key : {"", "Courses/Z/B/Unlisted", "Courses/Z/../Social", "Courses/Social.hole", path.c_str()})
        EXPECT_FALSE(LevelDatabase::TryGetLevelFile(key)) << key;
}

TEST_F(Courses, ABrokenFileIsRefusedWithItsNameAndItsFault) {
    const auto course = [](const std::string& id, const std::string& holes) {
        return R"({"name": "N", "id": ")" + id + R"(", "holes": [)" + holes + "]}";
    };
    const std::string hole = R"({"file": "1.hole", "pars": [1, 2, 3, 4]})";
    // Each case names the file to replace, its new content and a part of the expected message. The
    // clashes are with files left intact: 'First' is the id of Z/B, and Low with index 0 is the
    // world in Z.
    const std::array<std::string, 3> cases[] = {
        {"Z/A/course.json", "{", "Z/A/course.json: [json.exception.parse_error"},
        {"Z/A/course.json", course("First", hole), "Z/A/course.json: another course has the id 'First'"},
        {"Z/A/course.json", course("X", ""), "Z/A/course.json: a course has from 1 to 100 holes"},
        {"Z/A/course.json", course("X", hole + "," + hole), "Z/A/1.hole: is listed twice"},
        {"Z/A/course.json", course("X", R"({"file": "9.hole", "pars": [1, 2, 3, 4]})"), "Z/A/9.hole: is listed as"},
        {"Z/A/course.json", course("X", R"({"file": "1.hole", "pars": [1, 2, 3]})"), "pars are four"},
        {"Z/A/course.json", course("X", R"({"file": "1.hole", "pars": [1, 5, 4, 6]})"), "pars must rise"},
        {"A/world.json", R"({"id": "X", "index": 0, "name": "N", "courses": []})", "another world has the index 0"},
        {"A/world.json", R"({"id": "Low", "index": 1, "name": "N", "courses": []})", "another world has the id"},
        {"A/world.json", R"({"id": "X", "index": 1, "name": "N", "courses": ["D"]})", "D/course.json: cannot be read"},
    };
    for (const auto& [file, content, fault] : cases) {
        // Restores all files, so that each round has just one fault.
        WriteCatalog();
        WriteAsset("Courses/" + file, content);
        // Calls the loader directly, because LevelDatabase would not load a second time.
        EXPECT_THAT([] { rules::LoadCourseCatalog(Assets::FolderPath("Courses")); },
                    ThrowsMessage<rules::CourseCatalogError>(HasSubstr(fault)));
    }

    // The last case's fault is still on disk here. Repairing the files afterwards does not help,
    // since the failed load is kept and its error is thrown again.
    EXPECT_THROW(Await(LevelDatabase::Initialize()), rules::CourseCatalogError);
    WriteCatalog();
    EXPECT_THROW(Await(LevelDatabase::Initialize()), rules::CourseCatalogError) << "There is only one load.";
    EXPECT_FALSE(LevelDatabase::IsInitialized());
}

TEST_F(Courses, MatchDetailsNameACourseByItsAssetKey) {
    SkimmoMatchDetails details;
    // The key is looked up in the database, so asking for it before the load is an error. After
    // the load, details without a specified course give an empty key.
    EXPECT_THROW(details.CourseAssetKey(), InvalidOperationException);
    Await(LevelDatabase::Initialize());
    EXPECT_EQ(details.CourseAssetKey(), "");

    details.CourseSelectionType = SkimmoMatchDetails::SelectionType::Specified;
    details.SetCourseAssetKey(LevelDatabase::TryGetCourseLocation(1));
    // An unknown key is logged and changes nothing, so the course set just before stays.
    details.SetCourseAssetKey("Courses/Nowhere");
    EXPECT_EQ(TakeLog("Ignoring set."), 1);
    EXPECT_EQ(details.CourseID, "Second");
    EXPECT_EQ(details.CourseAssetKey(), "Courses/Z/A");

    // The id is a real one, but the lookup by id leaves the training course out.
    details.CourseID = "Training Grounds";
    EXPECT_THROW(details.CourseAssetKey(), MissingReferenceException);
}

TEST(StarRank, AScoreEqualToAParEarnsItsRank) {
    using enum SkimmoStarRankType;
    // The pars are the highest flap counts for Super, Gold, Silver and Bronze, in this order.
    const Hole hole{{.LowestFlapsModePars = {3, 5, 7, 9}}};
    // 3 flaps still earn Super, 4 is past that par but within Gold's 5, and 10 is past them all.
    const std::pair<int, SkimmoStarRankType> cases[] = {{0, Super},  {3, Super},  {4, Gold},   {5, Gold},
                                                        {6, Silver}, {7, Silver}, {9, Bronze}, {10, None}};
    for (const auto& [flaps, rank] : cases) {
        EXPECT_EQ(hole.CalculateStarRank(flaps, SkimmoGameType::LowestFlaps, true), rank) << flaps;
        // With false the best rank is Gold. Taking the smaller value works because the ranks are
        // numbered from None up to Super.
        EXPECT_EQ(hole.CalculateStarRank(flaps, SkimmoGameType::LowestFlaps, false), std::min(rank, Gold)) << flaps;
    }
    EXPECT_THROW(hole.CalculateStarRank(1, SkimmoGameType::Race, true), ArgumentOutOfRangeException);
}

} // namespace
} // namespace pw
