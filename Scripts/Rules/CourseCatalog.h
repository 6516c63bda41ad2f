#pragma once

#include "Scripts/Rules/StarRank.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pw::rules {

inline constexpr std::string_view TRAINING_GROUND_COURSE_ID = "Training Grounds";

/// A course's holes take consecutive global indices from a multiple of this.
inline constexpr int HoleIndicesPerCourse = 100;

/// Each course asks for this many more stars than the one before it.
inline constexpr int StarsPerCourseUnlock = 7;

struct HoleRecord {
    ParValues LowestFlapsModePars;
    int Index = 0;
    int GlobalIndex = 0;
    /// Names the level on the network and in `CourseCatalog::LevelFiles`.
    std::string LevelTemplateKey;
    std::string CourseID;
    std::string WorldID;
    bool HasGhostHole = false;
};

/// Pictures and music are asset keys, empty where the course has none.
struct CourseInfo {
    std::string AssetKey;
    std::string NameKey;
    std::string CourseID;
    /// Empty for a course outside every world.
    std::string WorldID;
    /// World courses count from 0 in play order; the others follow them.
    int GlobalIndex = 0;
    int WorldIndex = 0;
    std::string Icon;
    std::string Background;
    std::string BackParallax;
    std::string FrontParallax;
    std::string Music;
};

struct CourseRecord : CourseInfo {
    std::vector<HoleRecord> Holes;
};

struct WorldRecord {
    std::string AssetKey;
    std::string NameKey;
    std::string WorldID;
    int GlobalIndex = 0;
    std::vector<std::string> CourseIDs;
    int FirstCourseGlobalIndex = 0;
    std::string Icon;
    std::string Badge;
    /// "#rrggbb".
    std::string ButtonThemeColor;
};

/// Everything that the courses folder declares. See docs/courses.md for the files.
struct CourseCatalog {
    /// By global index.
    std::vector<WorldRecord> Worlds;
    /// By global index, so the courses outside every world come last.
    std::vector<CourseRecord> Courses;
    /// Every level that may be loaded, by level key: all holes, and the levels that belong to no course.
    std::map<std::string, std::filesystem::path, std::less<>> LevelFiles;

    /// Null when there is no such course, in a world or outside.
    const CourseRecord* FindCourse(std::string_view courseId) const;
};

/// Names the file and what is wrong with it.
class CourseCatalogError : public std::runtime_error {
public:
    CourseCatalogError(const std::filesystem::path& file, std::string_view problem);
};

/// Reads and checks the world and course files; the holes' own files only have to exist. Throws `CourseCatalogError`.
CourseCatalog LoadCourseCatalog(const std::filesystem::path& coursesFolder);

} // namespace pw::rules
