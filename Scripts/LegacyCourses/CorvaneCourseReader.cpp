/*
 * Reads a course or level file whole and hands its text to the `FromJson` of the matching type. A
 * file that cannot be opened throws before any parsing, with its path and the error text.
 */
#include "Scripts/LegacyCourses/CorvaneCourseReader.h"

#include <QFile>

namespace pw::legacy {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw Exception(path.string() + ": " + file.errorString().toStdString());
    return file.readAll().toStdString();
}

} // namespace

CourseDataJson CorvaneCourseReader::LoadRawCourseData(const std::filesystem::path& courseFolder) {
    return CourseDataJson::FromJson(ReadText(courseFolder / CourseFileName));
}

LevelDataJson CorvaneCourseReader::LoadRawLevelData(const std::filesystem::path& levelPlistPath) {
    return LevelDataJson::FromJson(ReadText(levelPlistPath));
}

} // namespace pw::legacy
