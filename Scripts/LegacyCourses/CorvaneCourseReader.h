#pragma once

#include "Scripts/LegacyCourses/CourseDataJson.h"
#include "Scripts/LegacyCourses/LevelDataJson.h"

#include <filesystem>

/// A course is a folder of files that end in ".plist" but hold JSON. Reading throws for a missing or malformed one.
namespace pw::legacy::CorvaneCourseReader {

inline constexpr char CourseFileName[] = "coursedata.plist";

CourseDataJson LoadRawCourseData(const std::filesystem::path& courseFolder);
LevelDataJson LoadRawLevelData(const std::filesystem::path& levelPlistPath);

} // namespace pw::legacy::CorvaneCourseReader
