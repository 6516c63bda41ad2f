/*
 * Adds the commands that find ways through holes and that check them. Both gather the hole files
 * and run one function on each in a process of its own. Solve replays the stored ways, searches
 * where it must, stores the results, and sets the pars from the way into the cup. Verify flies the
 * stored ways again and works out the pars by the same ParsFor, so a change to that formula makes
 * holes fail until they are solved anew.
 */
#include "Tools/Holes/Proof.h"

#include "Platform/Core/Json.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tools/Holes/Framing.h"
#include "Tools/Holes/HoleJobs.h"
#include "Tools/Holes/Solver.h"

#include <CLI/CLI.hpp>
#include <QRegularExpression>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace pw::holes {
namespace {

namespace fs = std::filesystem;

using Definition = std::shared_ptr<const HoleDefinition>;

struct Options {
    Paths Places;
    // hardware_concurrency gives 0 where it cannot tell, which would leave no job to run.
    int Jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    SearchOptions Search;
    bool SearchesAgain = false;
    /// Searches with this many seeds in turn, from `Search.Seed` on.
    std::uint32_t Seeds = 1;
    /// Tries at bettering the way by its timing, after any search.
    int PolishTries = 0;
};

fs::path CourseFileOf(const fs::path& hole) {
    return hole.parent_path() / "course.json";
}

std::string ReadText(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator(file), {}};
}

/// What its course says of a hole; null for a level that is in none.
Json CourseEntryOf(const fs::path& hole) {
    // A folder without course.json is fine, but a course.json that leaves the hole out is an
    // error.
    if (!fs::exists(CourseFileOf(hole)))
        return {};
    const Json course = ParseJson(ReadText(CourseFileOf(hole)));
    for (const Json& entry : course.at("holes")) {
        if (entry.at("file") == hole.filename().string())
            return entry;
    }
    throw Exception("It is not listed in course.json.");
}

/// Superstar is the score of the best way known. The longer that way is in the air, the more a player with imperfect
/// timing has to correct, so Gold grows with its time. Silver leaves room for a mishap, and Bronze for several.
std::array<int, 4> ParsFor(const Replayed& best, const Way& way) {
    const int superstar = best.Score;
    // A way of 3 flaps and 10 seconds gives a Gold of 3 + 2 + 2 = 7, since the division drops the
    // fraction. Silver is then 21 / 2 + 1 = 11, and Bronze 35 / 2 + 2 = 19.
    const int gold = superstar + 2 + TicksOf(way) / (4 * TicksPerSecond);
    return {superstar, gold, gold * 3 / 2 + 1, gold * 5 / 2 + 2};
}

/// Changes only the numbers, so that the file keeps its layout. Holes of one course are solved side by side: each
/// holds the course's folder to itself while it writes, and replaces the file whole, so that a reader never finds it
/// half written.
void WritePars(const fs::path& hole, const std::array<int, 4>& values) {
    const fs::path file = CourseFileOf(hole);
    // The lock is on the folder because the rename below puts a new file in place of course.json,
    // and a lock on the old file would not guard the new one.
    const int folder = open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || flock(folder, LOCK_EX) != 0)
        throw Exception("Cannot lock " + file.parent_path().string());
    const QString name = QRegularExpression::escape(QString::fromStdString(hole.filename()));
    // The first group runs from the hole's "file" to the bracket of its "pars" and is put back
    // unchanged. It cannot pass a closing brace, which keeps the match inside one entry, so "pars"
    // has to follow "file" there.
    const QRegularExpression pars(R"(("file":\s*")" + name + R"("[^}]*"pars":\s*)\[[^\]]*\])");
    QString course = QString::fromStdString(ReadText(file));
    course.replace(pars, QString::fromStdString(fmt::format("\\1[{}]", fmt::join(values, ", "))));
    // The draft lies beside the file because a rename works only within one file system. The
    // process id keeps drafts of different processes apart.
    const fs::path draft = fs::path(file).concat(fmt::format(".{}", getpid()));
    const bool isWritten = static_cast<bool>(std::ofstream(draft) << course.toStdString() << std::flush) &&
                           std::rename(draft.c_str(), file.c_str()) == 0;
    // Closing the folder releases the lock. It comes after the rename, so that the next process
    // reads the new pars and does not undo them.
    close(folder);
    if (!isWritten)
        throw Exception("Cannot write " + file.string());
}

std::string Describe(const Way& way, const Replayed& flown) {
    const int presses = FlapsOf(way);
    // Where the presses and the score differ, both are told, as in "3 flaps (4 pressed, and a
    // swish) in 5.2 s".
    return fmt::format("{} flap{}{} in {:.1f} s", flown.Score, flown.Score == 1 ? "" : "s",
                       presses != flown.Score ? fmt::format(" ({} pressed, and a swish)", presses) : "",
                       static_cast<float>(TicksOf(way)) / TicksPerSecond);
}

std::string Describe(const Definition& hole, const StoredWays& ways, const Replayed& cup, const Replayed& ghost) {
    std::string text = Describe(ways.Cup, cup);
    if (hole->Idea)
        text += cup.UsesIdea ? ", using its idea" : ", MISSING its idea";
    if (!ways.Ghost.empty())
        text += "; ghost cup " + Describe(ways.Ghost, ghost);
    return text;
}

/// Keeps a stored way that still works, unless a search beats it.
void Improve(Way& way, const Definition& hole, Ending goal, const Options& options) {
    Replayed stored = Replay(hole, way);
    // A way that no longer reaches its goal is dropped, so that its score does not count as one to
    // beat.
    if (stored.Reaches != goal)
        way.clear();
    const bool searches = way.empty() || options.SearchesAgain;
    // A seed of 5 with three seeds searches with 5, 6 and 7. Each search is measured against the
    // best way so far, since a better one replaces both way and stored.
    for (std::uint32_t seed = options.Search.Seed; searches && seed < options.Search.Seed + options.Seeds; ++seed) {
        // Of equal scores, a way that uses the idea is the better.
        const int toBeat =
            way.empty() ? std::numeric_limits<int>::max() : stored.Score + (hole->Idea && !stored.UsesIdea ? 1 : 0);
        const Way found = FindWay(hole, goal, {options.Search.Width, seed, toBeat});
        if (found.empty())
            continue;
        // The found way is flown afresh, so that it is compared on the same terms as the stored
        // one.
        const Replayed flown = Replay(hole, found);
        if (way.empty() || flown.IsBetterThan(stored)) {
            way = found;
            stored = flown;
        }
    }
    if (options.PolishTries > 0)
        way = Polish(hole, goal, std::move(way), options.PolishTries, options.Search.Seed);
}

/// How long a search took, as a table of passes gives it.
std::string Took(std::chrono::steady_clock::duration elapsed) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    if (seconds < 10)
        return fmt::format("{:.1f} s", seconds);
    // 42 seconds give "42 s", and 200 give "3 min".
    return seconds < 60 ? fmt::format("{:.0f} s", seconds) : fmt::format("{:.0f} min", seconds / 60);
}

std::string Solve(const fs::path& file, const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    const Definition hole = LoadHole(file);
    // The entry is only asked for to tell whether there are pars to set. Without a course, nothing
    // is searched or written.
    if (CourseEntryOf(file).is_null())
        return "in no course";
    const bool hasGhost = hole->Cups.size() > 1;
    StoredWays ways = StoredWays::Read(file);
    Improve(ways.Cup, hole, Ending::Cup, options);
    // A hole with a single cup loses any ghost way still stored for it, which Describe would
    // otherwise report.
    if (hasGhost)
        Improve(ways.Ghost, hole, Ending::GhostCup, options);
    else
        ways.Ghost.clear();
    // Stored before the check below, so that a way found into one cup is kept even when the other
    // cup has none.
    ways.Write(file);

    if (ways.Cup.empty() || (hasGhost && ways.Ghost.empty()))
        throw Exception(fmt::format("No way into the {} was found.", ways.Cup.empty() ? "cup" : "ghost cup"));
    const Replayed cup = Replay(hole, ways.Cup);
    WritePars(file, ParsFor(cup, ways.Cup));
    return fmt::format("{}; searched for {}",
                       Describe(hole, ways, cup, hasGhost ? Replay(hole, ways.Ghost) : Replayed()),
                       Took(std::chrono::steady_clock::now() - started));
}

Replayed VerifyWay(const Way& way, const Definition& hole, Ending goal) {
    const auto require = [goal](bool holds, const std::string& problem) {
        if (!holds)
            throw Exception(fmt::format("The way into the {} {}.", goal == Ending::Cup ? "cup" : "ghost cup", problem));
    };
    // This must come first, since the least stroke of an empty way is undefined.
    require(!way.empty(), "is not known; run 'solve'");
    require(std::ranges::min(way, {}, &Stroke::Ticks).Ticks >= ShortestStroke, "is too quick for human fingers");
    require(TicksOf(way) <= LongestWay, "takes too long for a race");
    const Replayed flown = Replay(hole, way);
    require(flown.Reaches == goal, "does not get there; run 'solve'");
    require(flown.Score >= 1, fmt::format("scores {} flaps: make the hole ask for at least one", flown.Score));
    return flown;
}

std::string Verify(const fs::path& file) {
    const Definition hole = LoadHole(file);
    const Json entry = CourseEntryOf(file);
    if (entry.is_null()) {
        // Building the level is the whole test here: what it throws or logs as an error makes the
        // job fail.
        const TestFlight builds(hole);
        return "sound, and in no course";
    }

    const bool hasGhost = hole->Cups.size() > 1;
    // An entry that says nothing of a ghost counts as having none.
    if (hasGhost != entry.value("ghost", false))
        throw Exception("course.json is wrong about whether it has a ghost cup.");
    const StoredWays ways = StoredWays::Read(file);
    const Replayed cup = VerifyWay(ways.Cup, hole, Ending::Cup);
    const Replayed ghost = hasGhost ? VerifyWay(ways.Ghost, hole, Ending::GhostCup) : Replayed();
    // These faults are gathered, so that one run shows them together, while the checks in
    // VerifyWay stop at the first.
    std::vector<std::string> faults;
    // Equal scores are a fault too: with 5 for the cup, the ghost cup must score at least 6.
    if (hasGhost && ghost.Score <= cup.Score)
        faults.push_back(fmt::format("the ghost cup scores {} and the cup {}: make the ghost cup the harder one",
                                     ghost.Score, cup.Score));
    if (hole->Idea && !cup.UsesIdea)
        faults.emplace_back("the best way does not use the hole's idea");
    const std::array<int, 4> pars = ParsFor(cup, ways.Cup);
    // The order matters in this comparison: Superstar, Gold, Silver, Bronze.
    if (entry.at("pars") != Json(pars))
        faults.push_back(fmt::format("course.json gives the pars {}, and the stored way makes them [{}]; run 'solve'",
                                     entry.at("pars").dump(), fmt::join(pars, ",")));
    if (!faults.empty())
        throw Exception(fmt::format("{}. {}", fmt::join(faults, "; "), Describe(hole, ways, cup, ghost)));
    VerifyFraming(*hole);
    return Describe(hole, ways, cup, ghost);
}

void AddCommonOptions(CLI::App& command, Options& options) {
    command.add_option("holes", options.Places, "Hole files, or folders of them")->required()->check(CLI::ExistingPath);
    command.add_option("-j,--jobs", options.Jobs, "Holes at a time")->check(CLI::PositiveNumber)->capture_default_str();
}

void Conclude(size_t holes, int failures, const char* done) {
    // Of 10 holes with 3 failures, this tells of 7 done and 3 failed.
    fmt::print("{} holes {}, {} failed\n", holes - failures, done, failures);
    if (failures > 0)
        throw CLI::RuntimeError(1);
}

} // namespace

void AddSolveCommand(CLI::App& commandLine) {
    // The command line writes into the options when it is parsed, after this function has
    // returned. The callback's copy of the pointer keeps them alive until then.
    const auto options = std::make_shared<Options>();
    CLI::App& solve = *commandLine.add_subcommand("solve", "Find a way through each hole, store it and set the pars");
    AddCommonOptions(solve, *options);
    solve.add_flag("--again", options->SearchesAgain, "Also search where the stored way works, and keep the better");
    solve.add_option("--width", options->Search.Width, "How thoroughly")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    solve.add_option("--seed", options->Search.Seed, "Another seed is another search")->capture_default_str();
    solve
        .add_option("--seeds", options->Seeds,
                    "Searches with this many seeds in turn, from --seed on, and keeps the best")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    solve
        .add_option("--polish", options->PolishTries,
                    "Then flies the best way this many times with other timing and fewer presses, and keeps the better")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    solve.callback([options] {
        const Paths holes = FindHoles(options->Places);
        // Solve runs in a forked child, so changes it makes in memory never reach this process.
        // Its results come back through the files it writes, its printed line and its exit code.
        const int failures = ForEachHole(holes, options->Jobs, [&](auto& file) { return Solve(file, *options); });
        Conclude(holes.size(), failures, "solved");
    });
}

void AddVerifyCommand(CLI::App& commandLine) {
    // Shared for the same reason as in AddSolveCommand. Verify itself takes only the file, so the
    // options serve just to find the holes and to limit the jobs.
    const auto options = std::make_shared<Options>();
    CLI::App& verify = *commandLine.add_subcommand("verify", "Check each hole and replay its stored ways");
    AddCommonOptions(verify, *options);
    verify.callback([options] {
        const Paths holes = FindHoles(options->Places);
        Conclude(holes.size(), ForEachHole(holes, options->Jobs, Verify), "verified");
    });
}

} // namespace pw::holes
