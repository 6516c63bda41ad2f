/*
 * Builds the course catalog from a folder tree and stops at the first problem, with an error that
 * names the file. The reader lists the folder, orders the worlds by their declared index, adds
 * each world with its courses and holes, and then adds the courses and levels that lie directly in
 * the folder. All steps append to one shared catalog, and global indices come from its size at
 * that moment, so the order of the steps decides the numbering. Ids and level keys are checked for
 * duplicates across the whole catalog.
 */
#include "Scripts/Rules/CourseCatalog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace pw::rules {

namespace {

namespace fs = std::filesystem;
using Document = nlohmann::json;

constexpr auto WorldFileName = "world.json";
constexpr auto CourseFileName = "course.json";
constexpr auto LevelFileExtension = ".hole";
constexpr auto DefaultButtonThemeColor = "#12314c";

/// Runs `read` on the parsed file, and blames the file for whatever the parser or `read` objects to.
template <class Read>
auto ReadFile(const fs::path& file, Read read) {
    std::ifstream stream(file);
    if (!stream)
        throw CourseCatalogError(file, "cannot be read");
    try {
        return read(Document::parse(stream));
    } catch (const Document::exception& error) {
        // Covers malformed JSON as well as missing keys and values of the wrong type, since the
        // library's exceptions share this base.
        throw CourseCatalogError(file, error.what());
    } catch (const std::invalid_argument& error) {
        // A CourseCatalogError is neither of the caught types, so when a world's file leads to a
        // broken course file, the error passes through the outer ReadFile still naming the course
        // file.
        throw CourseCatalogError(file, error.what());
    }
}

// Like the other checks on a document's content, this throws std::invalid_argument without a file
// name; the enclosing ReadFile adds it.
std::string ReadId(const Document& document) {
    auto id = document.at("id").get<std::string>();
    if (id.empty())
        throw std::invalid_argument("the id is empty");
    return id;
}

ParValues ReadPars(const Document& hole) {
    const auto values = hole.at("pars").get<std::vector<int>>();
    if (values.size() != 4)
        throw std::invalid_argument("pars are four flap counts: superstar, gold, silver, bronze");

    const ParValues pars{values[0], values[1], values[2], values[3]};
    // Equal neighbours count as sorted, so 1, 1, 2, 3 passes. 0, 0, 2, 3 fails because gold is
    // below 1, and 3, 2, 4, 5 fails because it falls.
    if (!std::ranges::is_sorted(values) || pars.Superstar < 0 || pars.Gold < 1 || pars.Silver < 2 || pars.Bronze < 3)
        throw std::invalid_argument(fmt::format("pars must rise, from at least 0, 1, 2 and 3 ({0})", pars.ToString()));
    return pars;
}

class CatalogReader {
public:
    explicit CatalogReader(fs::path folder) : _folder(std::move(folder)) {}

    CourseCatalog Read() {
        const std::vector<fs::path> entries = ListFolder();

        // The map sorts by index, so worlds are added in their declared order whatever their
        // folders are called. The indices may have gaps, but no two may be equal.
        std::map<int, fs::path> worldFiles;
        for (const fs::path& entry : entries) {
            const fs::path file = entry / WorldFileName;
            if (!fs::exists(file))
                continue;
            const int index = ReadFile(file, [](const Document& world) { return world.at("index").get<int>(); });
            if (!worldFiles.emplace(index, file).second)
                throw CourseCatalogError(file, fmt::format("another world has the index {0}", index));
        }
        // Each world file is parsed a second time here, because the first pass took only the index
        // and AddWorld needs all worlds in order.
        for (const auto& [index, file] : worldFiles)
            ReadFile(file, [&](const Document& world) { AddWorld(world, index, file.parent_path()); });

        // This must follow the worlds: courses are numbered as they are added, and those outside a
        // world come last.
        for (const fs::path& entry : entries) {
            if (fs::exists(entry / CourseFileName))
                AddCourse(entry, {}, 0);
            else if (entry.extension() == LevelFileExtension)
                AddLevel(entry);
        }
        // Moves the result out, so a reader is good for one Read.
        return std::move(_catalog);
    }

private:
    std::vector<fs::path> ListFolder() const {
        if (!fs::is_directory(_folder))
            throw CourseCatalogError(_folder, "is not a folder");
        std::vector<fs::path> entries(fs::directory_iterator(_folder), {});
        // The directory iterator gives no particular order. Sorting keeps the global indices of
        // courses outside the worlds the same from run to run.
        std::ranges::sort(entries);
        return entries;
    }

    std::string KeyOf(const fs::path& path) const {
        // Works on the path's text without touching the disk, and uses forward slashes on every
        // platform. A folder "w1/c1" below the root gives "Courses/w1/c1".
        return ("Courses" / path.lexically_relative(_folder)).lexically_normal().generic_string();
    }

    void AddWorld(const Document& document, int index, const fs::path& folder) {
        // The catalog's size is read before this world's courses are appended, which makes it the
        // global index of the first of them.
        WorldRecord world{
            .AssetKey = KeyOf(folder),
            .NameKey = document.at("name"),
            .WorldID = ReadId(document),
            .GlobalIndex = index,
            .FirstCourseGlobalIndex = static_cast<int>(_catalog.Courses.size()),
            .Icon = document.value("icon", ""),
            .Badge = document.value("badge", ""),
            .ButtonThemeColor = document.value("button_theme_color", DefaultButtonThemeColor),
        };
        if (std::ranges::count(_catalog.Worlds, world.WorldID, &WorldRecord::WorldID) > 0)
            throw std::invalid_argument(fmt::format("another world has the id '{0}'", world.WorldID));

        for (const std::string& course : document.at("courses").get<std::vector<std::string>>()) {
            // The number of ids collected so far is the course's place in its world, starting at
            // 0. AddCourse appends exactly one course or throws, so back() is the course just
            // added.
            AddCourse(folder / course, world.WorldID, static_cast<int>(world.CourseIDs.size()));
            world.CourseIDs.push_back(_catalog.Courses.back().CourseID);
        }
        _catalog.Worlds.push_back(std::move(world));
    }

    void AddCourse(const fs::path& folder, const std::string& worldId, int worldIndex) {
        ReadFile(folder / CourseFileName, [&](const Document& document) {
            CourseRecord course{{
                .AssetKey = KeyOf(folder),
                .NameKey = document.at("name"),
                .CourseID = ReadId(document),
                .WorldID = worldId,
                .GlobalIndex = static_cast<int>(_catalog.Courses.size()),
                .WorldIndex = worldIndex,
                .Icon = document.value("icon", ""),
                .Background = document.value("background", ""),
                .BackParallax = document.value("back_parallax", ""),
                .FrontParallax = document.value("front_parallax", ""),
                .Music = document.value("music", ""),
            }};
            // Looks through the courses of earlier worlds too, so an id is unique in the whole
            // catalog. The course itself is not in the list yet and cannot match.
            if (_catalog.FindCourse(course.CourseID))
                throw std::invalid_argument(fmt::format("another course has the id '{0}'", course.CourseID));

            for (const Document& hole : document.at("holes"))
                AddHole(hole, folder, course);
            // The upper limit keeps the hole ranges of two courses apart: course 3 owns 300 to
            // 399, and a 101st hole would take 400, the first index of course 4.
            if (course.Holes.empty() || course.Holes.size() > HoleIndicesPerCourse)
                throw std::invalid_argument(fmt::format("a course has from 1 to {0} holes", HoleIndicesPerCourse));
            _catalog.Courses.push_back(std::move(course));
        });
    }

    void AddHole(const Document& document, const fs::path& folder, CourseRecord& course) {
        const int index = static_cast<int>(course.Holes.size());
        // The global index combines both positions: hole 5 of course 2 gets 2 * 100 + 5 = 205.
        course.Holes.push_back({
            .LowestFlapsModePars = ReadPars(document),
            .Index = index,
            .GlobalIndex = course.GlobalIndex * HoleIndicesPerCourse + index,
            .LevelTemplateKey = AddLevel(folder / document.at("file").get<std::string>()),
            .CourseID = course.CourseID,
            .WorldID = course.WorldID,
            .HasGhostHole = document.value("ghost", false),
        });
    }

    std::string AddLevel(const fs::path& file) {
        // The extension is dropped on a copy, as replace_extension edits in place. Two files that
        // differ only in extension therefore share a key, and the second is refused below.
        std::string key = KeyOf(fs::path(file).replace_extension());
        if (!fs::is_regular_file(file))
            throw CourseCatalogError(file, "is listed as a hole but does not exist");
        // The keys cover all courses, so two courses cannot list the same level file.
        if (!_catalog.LevelFiles.emplace(key, file).second)
            throw CourseCatalogError(file, "is listed twice");
        return key;
    }

    fs::path _folder;
    CourseCatalog _catalog;
};

} // namespace

CourseCatalogError::CourseCatalogError(const fs::path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{0}: {1}", file.string(), problem)) {}

// A linear search. The pointer refers into Courses and becomes invalid when that vector grows or
// is destroyed.
const CourseRecord* CourseCatalog::FindCourse(std::string_view courseId) const {
    const auto found = std::ranges::find(Courses, courseId, &CourseRecord::CourseID);
    return found != Courses.end() ? &*found : nullptr;
}

CourseCatalog LoadCourseCatalog(const fs::path& coursesFolder) {
    return CatalogReader(coursesFolder).Read();
}

} // namespace pw::rules
