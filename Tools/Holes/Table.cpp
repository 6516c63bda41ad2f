/*
 * Prints a campaign's pars as Markdown and judges whether the holes get harder in the order of
 * play. The command's callback runs Table, which reads the folder into worlds, courses and holes,
 * prints each world, then the rank correlation, and last the changes against an earlier copy if
 * one is given. PrintWorld and Table collect faults in one shared list along the way. That list is
 * printed, and turned into an exception, only when the check is asked for.
 */
#include "Tools/Holes/Table.h"

#include "Platform/Core/Json.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>

namespace pw::holes {
namespace {

namespace fs = std::filesystem;

// One hole as the course file and the hole's own file describe it together.
struct Hole {
    /// "Meadow/FirstFlight/01", which names it in both copies.
    std::string Id;
    // Superstar, Gold, Silver and Bronze, in that order. The means and the correlation use the
    // first alone; the others matter only when two copies are compared.
    std::array<int, 4> Pars{};
    /// The hole file's `idea` and `ghost` lines, or empty.
    std::string Idea;
    // Kept whole, with the leading word, so that two copies can be compared as plain text and
    // printed as they stand.
    std::string Ghost;
};

// The Id is the world's folder and the course's, as in "Meadow/FirstFlight". The holes keep the
// order of course.json, on which the comparison of opening and closing rests.
struct Course {
    std::string Id;
    std::vector<Hole> Holes;
};

// The Id is the folder's name, and the courses keep the order that world.json gives them.
struct World {
    std::string Id;
    std::vector<Course> Courses;
};

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    if (!file)
        throw Exception(fmt::format("{} cannot be read.", path.string()));
    // The pair of iterators takes the file character by character, so blanks and line ends survive
    // for LineStarting to split on.
    return {std::istreambuf_iterator(file), {}};
}

/// The first line that starts with the word, without its end.
std::string LineStarting(const std::string& text, std::string_view word) {
    // The word must be followed by a space or the end of the line: "idea" finds "idea" and "idea
    // x" but not "ideas".
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(word) && (line.size() == word.size() || line[word.size()] == ' '))
            return line;
    }
    return {};
}

// Opens each hole file that course.json lists, so one that cannot be read ends the whole command
// with an exception. Files in the folder that the list leaves out are not looked at.
Course ReadCourse(const fs::path& folder, const std::string& id) {
    Course course{id, {}};
    const Json json = ParseJson(ReadText(folder / "course.json"));
    for (const Json& entry : json.at("holes")) {
        const std::string file = entry.at("file");
        const std::string text = ReadText(folder / file);
        // The stem drops the extension, so the Id does not depend on it: course
        // "Meadow/FirstFlight" and a file with the stem "01" give "Meadow/FirstFlight/01".
        Hole hole{id + "/" + fs::path(file).stem().string(), entry.at("pars").get<std::array<int, 4>>(),
                  LineStarting(text, "idea"), LineStarting(text, "ghost")};
        course.Holes.push_back(std::move(hole));
    }
    return course;
}

/// The worlds below the folder in the order of play, each with its courses in theirs.
std::vector<World> ReadCampaign(const fs::path& folder) {
    // A directory is listed in no particular order, so each world is held with its index until all
    // are read and can be sorted.
    std::vector<std::pair<int, World>> worlds;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // Anything without a world.json, a plain file included, is passed over rather than
        // refused.
        if (!fs::exists(entry.path() / "world.json"))
            continue;
        const Json json = ParseJson(ReadText(entry.path() / "world.json"));
        World world{entry.path().filename().string(), {}};
        for (const Json& course : json.at("courses")) {
            const std::string name = course;
            world.Courses.push_back(ReadCourse(entry.path() / name, world.Id + "/" + name));
        }
        worlds.emplace_back(json.at("index").get<int>(), std::move(world));
    }
    if (worlds.empty())
        throw Exception(fmt::format("{} holds no world: no folder in it has a world.json.", folder.string()));
    // Sorts by the index alone, as a World has no order of its own. The indexes need not be
    // consecutive, but worlds that share one come out in no fixed order.
    std::ranges::sort(worlds, {}, &std::pair<int, World>::first);
    std::vector<World> ordered;
    for (auto& [index, world] : worlds)
        ordered.push_back(std::move(world));
    return ordered;
}

/// Ranks from 1, ties sharing the mean of the ranks that they span.
std::vector<double> Ranks(const std::vector<double>& values) {
    // Sorts positions instead of values, so that each rank can be written back to where its value
    // stood. The values 3, 1, 3 give the order 1, 0, 2 and the ranks 2.5, 1, 2.5.
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](size_t index) { return values[index]; });
    std::vector<double> ranks(values.size());
    for (size_t first = 0; first < order.size();) {
        size_t last = first;
        // Widens the run from first to last over equal values, which the sort has put side by
        // side.
        while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]])
            ++last;
        // Positions count from 0 and ranks from 1, hence the 1 added. A tie over positions 1 and 2
        // gets 1.5 + 1 = 2.5.
        for (size_t at = first; at <= last; ++at)
            ranks[order[at]] = (static_cast<double>(first + last) / 2) + 1;
        first = last + 1;
    }
    return ranks;
}

// The linear correlation of two lists, from -1 to 1. Both must be equally long, since the loop
// indexes b by the size of a. Table passes it ranks, which makes the result a rank correlation
// that looks at order and not at distances.
double Pearson(const std::vector<double>& a, const std::vector<double>& b) {
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / static_cast<double>(a.size());
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / static_cast<double>(b.size());
    double covariance = 0;
    double varianceA = 0;
    double varianceB = 0;
    for (size_t at = 0; at < a.size(); ++at) {
        covariance += (a[at] - meanA) * (b[at] - meanB);
        varianceA += (a[at] - meanA) * (a[at] - meanA);
        varianceB += (b[at] - meanB) * (b[at] - meanB);
    }
    // A list whose values are all equal has no variance and would divide by zero; it counts as
    // uncorrelated. Empty lists end here too, because the loop adds nothing.
    return varianceA == 0 || varianceB == 0 ? 0 : covariance / std::sqrt(varianceA * varianceB);
}

// Takes a span so that PrintWorld can pass the first or last few holes of a course without copying
// them. No holes give 0 instead of a division by zero.
double MeanSuperstar(std::span<const Hole> holes) {
    if (holes.empty())
        return 0;
    const double sum = std::accumulate(holes.begin(), holes.end(), 0.0,
                                       [](double total, const Hole& hole) { return total + hole.Pars[0]; });
    return sum / static_cast<double>(holes.size());
}

/// What a campaign must do: each world half a flap harder than the one before, the Superstar rising with the order of
/// play, and each course closing harder than it opens.
constexpr double WorldStep = 0.5;
// A correlation of exactly this much still passes.
constexpr double LeastCorrelation = 0.4;

/// Adds to `faults` each course of the world that does not close harder than it opens.
void PrintWorld(const World& world, std::optional<double> previousMean, std::vector<std::string>& faults) {
    std::vector<Hole> all;
    size_t longest = 0;
    for (const Course& course : world.Courses) {
        // Puts the holes of all courses in one list, so the world's mean weighs each hole alike
        // and a long course counts for more than a short one.
        all.insert(all.end(), course.Holes.begin(), course.Holes.end());
        longest = std::max(longest, course.Holes.size());
    }
    const double mean = MeanSuperstar(all);
    fmt::print("### {}: mean Superstar {:.2f}", world.Id, mean);
    // The first world has no mean before it and so prints no difference.
    if (previousMean)
        fmt::print(" ({:+.2f} on the world before)", mean - *previousMean);
    fmt::print("\n\n| course |");
    for (size_t hole = 1; hole <= longest; ++hole)
        fmt::print(" {} |", hole);
    fmt::print(" mean | first 3 | last 3 |\n|---|");
    // The three extra columns are the mean and the two ends; the rule below the course column is
    // already printed.
    for (size_t hole = 0; hole < longest + 3; ++hole)
        fmt::print("---|");
    fmt::print("\n");
    for (const Course& course : world.Courses) {
        // Cuts the world off the Id: "Meadow/FirstFlight" is shown as "FirstFlight".
        fmt::print("| {} |", course.Id.substr(course.Id.find('/') + 1));
        // A course shorter than the longest gets empty cells, which keeps the last three columns
        // in line.
        for (size_t hole = 0; hole < longest; ++hole)
            fmt::print(" {} |", hole < course.Holes.size() ? std::to_string(course.Holes[hole].Pars[0]) : "");
        const std::span<const Hole> holes = course.Holes;
        // Without holes there is no first or last one to read, so the row is closed with three
        // empty cells and the course is not judged.
        if (holes.empty()) {
            fmt::print(" | | |\n");
            continue;
        }
        // The ends never overlap, so that a short course is judged by its first hole against its last.
        const size_t ends = std::clamp<size_t>(holes.size() / 2, 1, 3);
        // Nine holes give ends of 3, five give 2, and two or three give 1.
        const double opening = MeanSuperstar(holes.first(ends));
        const double closing = MeanSuperstar(holes.last(ends));
        // Both the mean of the end and the very last hole must be strictly higher. With Superstars
        // 2 3 3 4 5 2 the means rise from 2.67 to 3.67, yet the last hole asks no more than the
        // first, so the course is reported.
        const bool closesHarder = closing > opening && holes.back().Pars[0] > holes.front().Pars[0];
        fmt::print(" {:.2f} | {:.2f} | {:.2f}{} |\n", MeanSuperstar(holes), opening, closing,
                   closesHarder ? "" : " (not harder)");
        if (!closesHarder) {
            faults.push_back(
                fmt::format("{} closes no harder than it opens: its last {} holes ask {:.2f}, its first {:.2f}, "
                            "its last hole {} and its first {}",
                            course.Id, ends, closing, opening, holes.back().Pars[0], holes.front().Pars[0]));
        }
    }
    fmt::print("\n");
}

// Matches the holes of the two copies by Id and lists the differences in the order of play of the
// current one.
void PrintChanges(const std::vector<World>& worlds, const std::vector<World>& before) {
    // Points into `before`, which must stay alive and unchanged while the map is in use.
    std::map<std::string, const Hole*> earlier;
    for (const World& world : before) {
        for (const Course& course : world.Courses) {
            for (const Hole& hole : course.Holes)
                earlier[hole.Id] = &hole;
        }
    }
    // Backticks show the line as code in Markdown, and "none" keeps a missing line apart from the
    // empty cell that means no change.
    const auto shown = [](const std::string& line) { return line.empty() ? std::string("none") : "`" + line + "`"; };
    // Collected before anything is printed, because the heading gives their number.
    std::vector<std::string> rows;
    for (const World& world : worlds) {
        for (const Course& course : world.Courses) {
            for (const Hole& hole : course.Holes) {
                const auto found = earlier.find(hole.Id);
                if (found == earlier.end()) {
                    // A new hole has nothing to compare with, so it shows its Superstar alone
                    // instead of all four pars.
                    rows.push_back(fmt::format("| {} | new, {} | {} | {} |", hole.Id, hole.Pars[0], shown(hole.Idea),
                                               shown(hole.Ghost)));
                    continue;
                }
                const Hole& old = *found->second;
                if (old.Pars == hole.Pars && old.Idea == hole.Idea && old.Ghost == hole.Ghost)
                    continue;
                // Only the columns that differ are filled, each with the old value before the new.
                rows.push_back(fmt::format(
                    "| {} | {} | {} | {} |", hole.Id,
                    old.Pars == hole.Pars ? ""
                                          : fmt::format("{} → {}", fmt::join(old.Pars, " "), fmt::join(hole.Pars, " ")),
                    old.Idea == hole.Idea ? "" : fmt::format("{} → {}", shown(old.Idea), shown(hole.Idea)),
                    old.Ghost == hole.Ghost ? "" : fmt::format("{} → {}", shown(old.Ghost), shown(hole.Ghost))));
            }
        }
    }
    fmt::print("### Holes changed: {}\n\n", rows.size());
    if (rows.empty())
        return;
    fmt::print("| hole | pars (Superstar, Gold, Silver, Bronze) | idea | ghost cup |\n|---|---|---|---|\n");
    for (const std::string& row : rows)
        fmt::print("{}\n", row);
    fmt::print("\n");
}

// Prints the report in any case; `checks` decides only whether the collected faults are listed and
// end in an exception.
void Table(const fs::path& folder, const std::optional<fs::path>& beforeFolder, bool checks) {
    const std::vector<World> worlds = ReadCampaign(folder);
    std::vector<double> order;
    std::vector<double> superstars;
    std::optional<double> previousMean;
    std::vector<std::string> faults;
    for (const World& world : worlds) {
        PrintWorld(world, previousMean, faults);
        std::vector<Hole> all;
        for (const Course& course : world.Courses) {
            for (const Hole& hole : course.Holes) {
                // The size before the push is the hole's place in the campaign: 0, 1, 2 and on
                // through all worlds.
                order.push_back(static_cast<double>(order.size()));
                superstars.push_back(hole.Pars[0]);
                all.push_back(hole);
            }
        }
        const double mean = MeanSuperstar(all);
        // Reaching the step exactly is enough: after a mean of 2.50 a world passes with 3.00 and
        // fails with 2.90.
        if (previousMean && mean < *previousMean + WorldStep) {
            faults.push_back(fmt::format("{} asks {:.2f} flaps a hole, not {} more than the world before it ({:.2f})",
                                         world.Id, mean, WorldStep, *previousMean));
        }
        // Set even after a fault, so each world is measured against its direct predecessor.
        previousMean = mean;
    }
    // Superstars are small whole numbers with many ties, which Ranks evens out; the places have
    // none.
    const double correlation = Pearson(Ranks(order), Ranks(superstars));
    fmt::print("Rank correlation of the Superstar with the order of play, over {} holes: {:.2f}\n\n", superstars.size(),
               correlation);
    if (correlation < LeastCorrelation) {
        faults.push_back(
            fmt::format("the Superstar rises too little with the order of play: a rank correlation of {:.2f}, "
                        "not {}",
                        correlation, LeastCorrelation));
    }
    // Comes before the check, so that the changes are printed even when the check then throws.
    if (beforeFolder)
        PrintChanges(worlds, ReadCampaign(*beforeFolder));
    if (!checks)
        return;
    for (const std::string& fault : faults)
        fmt::print("FAULT: {}\n", fault);
    // Thrown only after the loop, so one run names every fault.
    if (!faults.empty())
        throw Exception(fmt::format("The campaign does not rise: {} faults.", faults.size()));
    fmt::print("The campaign rises.\n");
}

} // namespace

void AddTableCommand(CLI::App& commandLine) {
    struct Options {
        fs::path Folder;
        std::optional<fs::path> Before;
        bool Checks = false;
    };
    // The parser fills these fields after this function has returned. The options are bound to
    // them by reference, and the callback's copy of the pointer keeps them alive until then.
    const auto options = std::make_shared<Options>();
    CLI::App& table = *commandLine.add_subcommand(
        "table", "Print the campaign's pars by world and course, and the holes changed since an earlier copy");
    table.add_option("folder", options->Folder, "The folder of the worlds, each with its world.json")
        ->required()
        ->check(CLI::ExistingDirectory);
    table.add_option("--before", options->Before, "An earlier copy of that folder, to list what changed since")
        ->check(CLI::ExistingDirectory);
    table.add_flag("--check", options->Checks,
                   "Fail unless each world asks half a flap more than the one before, the Superstar rises with the "
                   "order of play, and each course closes harder than it opens");
    // Runs once the subcommand has been parsed, when the folders are known to exist.
    table.callback([options] { Table(options->Folder, options->Before, options->Checks); });
}

} // namespace pw::holes
