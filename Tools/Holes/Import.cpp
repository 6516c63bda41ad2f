/*
 * Prints what a course folder holds: the course's own data first, then each level file with its
 * tree of nodes. Import hands the sorted files to PrintLevel, which passes the nodes to
 * PrintNodes. Unreadable levels are reported on stderr and counted, and any such level makes the
 * import end with an exception after the listing.
 */
#include "Tools/Holes/Import.h"

#include "Scripts/LegacyCourses/CorvaneCourseReader.h"

#include <CLI/CLI.hpp>
#include <set>

namespace pw::holes {
namespace {

namespace fs = std::filesystem;
using namespace legacy;

void PrintNodes(const std::vector<NodeJson>& nodes, int indent) {
    for (const NodeJson& node : nodes) {
        fmt::print("{:{}}{} at {}", "", indent, node.Type, node.Position());
        for (const std::vector<Vec2>& outline : node.VerticesProcessed)
            fmt::print(", outline of {} points", outline.size());
        fmt::print("{}{}\n", node.PositionActions.empty() ? "" : ", moves",
                   node.RotationActions.empty() ? "" : ", turns");
        // Snapped nodes stand two spaces deeper than the node that carries them: 2, then 4, then
        // 6.
        PrintNodes(node.SnappedNodes, indent + 2);
    }
}

/// False if the file cannot be read, which does not keep the others from being listed.
bool PrintLevel(const fs::path& file) {
    try {
        const LevelDataJson level = CorvaneCourseReader::LoadRawLevelData(file);
        fmt::print("{}: hole {}, par {}, facing {}{}\n", file.filename().string(), level.HoleNumber, level.Par,
                   level.StartsFacingLeft() ? "left" : "right", level.SpaceHole ? ", in space" : "");
        PrintNodes(level.Nodes, 2);
        return true;
    } catch (const Exception& error) {
        fmt::print(stderr, "{}: {}\n", file.filename().string(), error.what());
        return false;
    }
}

void Import(const fs::path& folder) {
    // Nothing here catches a failure to read the course data, so it ends the import before any
    // level is listed.
    const CourseDataJson course = CorvaneCourseReader::LoadRawCourseData(folder);
    const auto validHoles = std::ranges::count_if(std::views::iota(0, course.HoleCount()),
                                                  [&](int index) { return course.IsHoleValid(index); });
    fmt::print("{} ({}): {} holes, {} of them valid, par {}\n", course.Name, course.Ident, course.HoleCount(),
               validHoles, course.TotalPar);

    // A directory is iterated in no set order, so the set sorts the paths. That order is textual:
    // "10" comes before "2".
    std::set<fs::path> levelFiles;
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".plist" && file.filename() != CorvaneCourseReader::CourseFileName)
            levelFiles.insert(file);
    }
    // The count does the printing as well, since it calls PrintLevel once for each file.
    if (const auto unreadable = std::ranges::count(levelFiles, false, PrintLevel); unreadable > 0)
        throw Exception(fmt::format("{} of {} level files could not be read.", unreadable, levelFiles.size()));
}

} // namespace

void AddImportCommand(CLI::App& commandLine) {
    commandLine.add_subcommand("import", "Report what a Corvane course folder holds")
        ->add_option_function<std::string>("folder", Import, "The folder with coursedata.plist")
        ->required()
        ->check(CLI::ExistingDirectory);
}

} // namespace pw::holes
