/*
 * Loads the course catalogue once into tables private to this code and answers look-ups from them
 * by linear search. Courses are filled first, then worlds, whose course pointers are found through
 * the same look-up that callers use, and last the map of level files. Callers receive pointers
 * into these tables, so the vectors must not grow or be replaced once the load has finished.
 * Courses with an empty `WorldID` are stored too, but most look-ups hide them unless the caller
 * asks for them.
 */
#include "Scripts/DataManagement/Courses/LevelDatabase.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Log.h"

#include <chrono>

namespace pw {

namespace {

// `WorldCourses` and the worlds' course lists point into `Courses`, so `Courses` has to be
// complete before either is filled.
struct Tables {
    std::vector<World> Worlds;
    /// By global index.
    std::vector<Course> Courses;
    std::vector<const Course*> WorldCourses;
    // `std::less<>` lets `find` take a `string_view` without building a string first.
    std::map<std::string, std::filesystem::path, std::less<>> LevelFiles;
};

Tables s_tables;
// Empty until the first `Initialize`. It stays set after the load ends, so a load that failed is
// not started again.
std::optional<Task<>> s_initializationTask;

// Gives a pointer into `records`, or null. If several records share a key, the first one wins.
template <class Record, class Key, class Member>
const Record* FindIn(const std::vector<Record>& records, const Key& key, Member member) {
    const auto found = std::ranges::find(records, key, member);
    return found != records.end() ? &*found : nullptr;
}

// Lets null through, so it can wrap a look-up directly.
const Course* OnlyInWorld(const Course* course) {
    return course && !course->WorldID.empty() ? course : nullptr;
}

// Copies the key, so the result does not depend on the record afterwards.
template <class Record>
std::optional<std::string> LocationOf(const Record* record) {
    return record ? std::optional(record->AssetKey) : std::nullopt;
}

void InitializeCourseLookups(const rules::CourseCatalog& catalog, std::string& report) {
    // The whole vector is built before the loop takes any address. Adding courses one by one could
    // move them and leave `WorldCourses` dangling.
    s_tables.Courses = std::vector<Course>(catalog.Courses.begin(), catalog.Courses.end());
    for (const Course& course : s_tables.Courses) {
        if (OnlyInWorld(&course))
            s_tables.WorldCourses.push_back(&course);
        report +=
            fmt::format("Loaded course '{0}'{1}\n", course.CourseID, course.WorldID.empty() ? " (world is null)" : "");
    }
}

void InitializeWorldLookups(const rules::CourseCatalog& catalog, std::string& report) {
    for (const rules::WorldRecord& record : catalog.Worlds) {
        // The reference is used only within this turn of the loop, as the next `emplace_back` may
        // move the worlds.
        World& world = s_tables.Worlds.emplace_back(record);
        // Each id adds one entry, in the order of the ids. An id that matches no course with a
        // world adds null.
        for (const std::string& courseId : world.CourseIDs)
            world.Courses.push_back(LevelDatabase::TryGetCourse(courseId));
        report += fmt::format("Loaded world '{0}'\n", world.WorldID);
    }
}

Task<> InitializeLookupMaps() {
    const auto start = std::chrono::steady_clock::now();
    std::string report = "Initializing LevelDatabase...\n";

    rules::CourseCatalog catalog = rules::LoadCourseCatalog(Assets::FolderPath("Courses"));
    InitializeCourseLookups(catalog, report);
    InitializeWorldLookups(catalog, report);
    // Moved out last, when nothing else needs the catalogue.
    s_tables.LevelFiles = std::move(catalog.LevelFiles);

    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Log::Info("{0}Finished initializing {1} in {2}ms", report, "LevelDatabase", elapsed.count());
    // Nothing here awaits, so `co_return` is what makes this function a coroutine.
    co_return;
}

} // namespace

Task<> LevelDatabase::Initialize() {
    // The task is stored before the first await, so a call made while the load is running joins it
    // instead of filling the tables twice.
    if (!s_initializationTask)
        s_initializationTask = InitializeLookupMaps();
    const Task<> load = *s_initializationTask;
    co_await load;
}

// False before the first `Initialize`, while the load is running, and after it has failed.
bool LevelDatabase::IsInitialized() {
    return s_initializationTask && s_initializationTask->IsCompletedSuccessfully();
}

const std::vector<const Course*>& LevelDatabase::AllCourses() {
    return s_tables.WorldCourses;
}

// Builds a new vector on each call, in the order of the table. `AllCourses` gives the filtered
// list without that cost.
std::vector<const Course*> LevelDatabase::GetAllCourses(bool includeNonWorldCourses) {
    std::vector<const Course*> courses;
    for (const Course& course : s_tables.Courses) {
        if (includeNonWorldCourses || OnlyInWorld(&course))
            courses.push_back(&course);
    }
    return courses;
}

std::vector<const World*> LevelDatabase::GetAllWorlds() {
    std::vector<const World*> worlds;
    for (const World& world : s_tables.Worlds)
        worlds.push_back(&world);
    return worlds;
}

const Course* LevelDatabase::TrainingGrounds() {
    // Passes true so that the course is found even if it belongs to no world.
    return TryGetCourse(TRAINING_GROUND_COURSE_ID, true);
}

const World* LevelDatabase::TryGetWorld(std::string_view worldId) {
    return FindIn(s_tables.Worlds, worldId, &World::WorldID);
}

const World* LevelDatabase::TryGetWorld(int globalIndex) {
    return FindIn(s_tables.Worlds, globalIndex, &World::GlobalIndex);
}

// The filter comes after the search, so a course without a world is found and then turned into
// null.
const Course* LevelDatabase::TryGetCourse(std::string_view courseId, bool includeNonWorldCourses) {
    const Course* course = FindIn(s_tables.Courses, courseId, &Course::CourseID);
    return includeNonWorldCourses ? course : OnlyInWorld(course);
}

const Course* LevelDatabase::TryGetCourse(int globalIndex) {
    return OnlyInWorld(FindIn(s_tables.Courses, globalIndex, &Course::GlobalIndex));
}

const Course* LevelDatabase::TryGetCourseByAssetKey(std::string_view courseAssetKey) {
    return OnlyInWorld(FindIn(s_tables.Courses, courseAssetKey, &Course::AssetKey));
}

std::optional<std::string> LevelDatabase::TryGetCourseLocation(std::string_view courseId) {
    return LocationOf(TryGetCourse(courseId));
}

std::optional<std::string> LevelDatabase::TryGetCourseLocation(int globalIndex) {
    return LocationOf(TryGetCourse(globalIndex));
}

std::optional<std::string> LevelDatabase::TryGetWorldLocation(std::string_view worldId) {
    return LocationOf(TryGetWorld(worldId));
}

std::optional<std::string> LevelDatabase::TryGetWorldLocation(int globalIndex) {
    return LocationOf(TryGetWorld(globalIndex));
}

// A hole's global index packs two numbers: the quotient is the course's index and the remainder
// the hole's place in it. With 100 indices per course, for example, 203 would be hole 3 of course
// 2.
const Hole* LevelDatabase::TryGetHole(int globalIndex) {
    const Course* course = TryGetCourse(globalIndex / rules::HoleIndicesPerCourse);
    return course ? course->TryGetHole(globalIndex % rules::HoleIndicesPerCourse) : nullptr;
}

// Goes through the courses in order and returns the first hole with that key.
const Hole* LevelDatabase::TryGetHole(std::string_view levelKey, bool includeNonWorldCourses) {
    for (const Course* course : GetAllCourses(includeNonWorldCourses)) {
        if (const Hole* hole = FindIn(course->Holes, levelKey, &Hole::LevelTemplateKey))
            return hole;
    }
    return nullptr;
}

const Hole* LevelDatabase::TryGetNextHole(const Hole& hole) {
    if (const Hole* next = TryGetHole(hole.GlobalIndex + 1))
        return next;
    // Rounds up to the first index of the next course. With 100 indices per course, if 209 is the
    // last hole of course 2, 210 finds nothing and (2 + 1) * 100 = 300 is tried. Only the directly
    // following course is tried, so a gap in the course numbers ends the sequence with null.
    return TryGetHole((hole.GlobalIndex / rules::HoleIndicesPerCourse + 1) * rules::HoleIndicesPerCourse);
}

std::optional<std::filesystem::path> LevelDatabase::TryGetLevelFile(std::string_view levelKey) {
    // The key is only compared with the keys found at loading and never becomes part of a path.
    const auto found = s_tables.LevelFiles.find(levelKey);
    return found != s_tables.LevelFiles.end() ? std::optional(found->second) : std::nullopt;
}

void LevelDatabase::UpdateLastPlayedData(const Course& course) {
    // Returns before either id is touched, so the two keep describing the same place.
    if (!OnlyInWorld(&course))
        return;
    LastPlayedCourseID = course.CourseID;
    LastPlayedWorldID = course.WorldID;
}

void LevelDatabase::UpdateLastPlayedData(const World& world) {
    LastPlayedWorldID = world.WorldID;
    // Opens the world at its first course. A world without courses clears the id, so none is left
    // over from another world.
    LastPlayedCourseID = world.CourseIDs.empty() ? "" : world.CourseIDs.front();
}

} // namespace pw
