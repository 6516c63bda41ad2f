#pragma once

#include "Platform/Core/Task.h"
#include "Scripts/DataManagement/Courses/Course.h"

#include <filesystem>
#include <optional>

namespace pw {

/// The worlds, courses and holes of Assets/Courses. It is filled once, and its pointers hold until the program ends.
/// Every look-up gives none when nothing matches, as all do before loading.
class LevelDatabase {
public:
    /// Loads on the first call. Every caller gets that load's outcome.
    static Task<> Initialize();
    static bool IsInitialized();

    /// The courses of all worlds, in play order.
    static const std::vector<const Course*>& AllCourses();
    /// The courses outside every world come last.
    static std::vector<const Course*> GetAllCourses(bool includeNonWorldCourses = false);
    static std::vector<const World*> GetAllWorlds();
    static const Course* TrainingGrounds();

    static const World* TryGetWorld(std::string_view worldId);
    static const World* TryGetWorld(int globalIndex);
    static const World* TryGetNextWorld(const World& world) { return TryGetWorld(world.GlobalIndex + 1); }

    static const Course* TryGetCourse(std::string_view courseId, bool includeNonWorldCourses = false);
    static const Course* TryGetCourse(int globalIndex);
    static const Course* TryGetNextCourse(const Course& course) { return TryGetCourse(course.GlobalIndex + 1); }
    static const Course* TryGetCourseByAssetKey(std::string_view courseAssetKey);

    /// A location is an asset key. Courses outside every world have none.
    static std::optional<std::string> TryGetCourseLocation(std::string_view courseId);
    static std::optional<std::string> TryGetCourseLocation(int globalIndex);
    static std::optional<std::string> TryGetWorldLocation(std::string_view worldId);
    static std::optional<std::string> TryGetWorldLocation(int globalIndex);

    static const Hole* TryGetHole(int globalIndex);
    static const Hole* TryGetHole(std::string_view levelKey, bool includeNonWorldCourses = false);
    /// After a course's last hole comes the first of the next course.
    static const Hole* TryGetNextHole(const Hole& hole);

    /// The one way from a level key, which may come from another device, to a file.
    static std::optional<std::filesystem::path> TryGetLevelFile(std::string_view levelKey);

    /// Where the single-player menus open. Empty until something is played; not kept between runs.
    static inline std::string LastPlayedCourseID;
    static inline std::string LastPlayedWorldID;
    /// Ignores a course outside every world.
    static void UpdateLastPlayedData(const Course& course);
    static void UpdateLastPlayedData(const World& world);
};

} // namespace pw
