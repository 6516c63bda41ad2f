#include "Tools/Holes/Proof.h"

#include "Platform/Core/Json.h"
#include "Scripts/Gameplay/Simulation/Holes/HoleFile.h"
#include "Tools/Holes/Framing.h"
#include "Tools/Holes/HoleJobs.h"
#include "Tools/Holes/Solver.h"

#include <CLI/CLI.hpp>
#include <QRegularExpression>
#include <fstream>
#include <thread>

namespace pw::holes {
namespace {

namespace fs = std::filesystem;

using Definition = std::shared_ptr<const HoleDefinition>;

struct Options {
    Paths Places;
    int Jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    SearchOptions Search;
    bool SearchesAgain = false;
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
    if (!fs::exists(CourseFileOf(hole)))
        return {};
    const Json course = ParseJson(ReadText(CourseFileOf(hole)));
    for (const Json& entry : course.at("holes")) {
        if (entry.at("file") == hole.filename().string())
            return entry;
    }
    throw Exception("It is not listed in course.json.");
}

/// Superstar is the best way known. The longer that way is in the air, the more a player with imperfect timing has to
/// correct, so Gold grows with its time. Silver leaves room for a mishap, and Bronze for several.
std::array<int, 4> ParsFor(const Way& way) {
    const int superstar = FlapsOf(way);
    const int gold = superstar + 2 + TicksOf(way) / (4 * TicksPerSecond);
    return {superstar, gold, gold * 3 / 2 + 1, gold * 5 / 2 + 2};
}

/// Changes only the numbers, so that the file keeps its layout.
void WritePars(const fs::path& hole) {
    const Way way = StoredWays::Read(hole).Cup;
    if (way.empty() || !fs::exists(CourseFileOf(hole)))
        return;
    const QString name = QRegularExpression::escape(QString::fromStdString(hole.filename()));
    const QRegularExpression pars(R"(("file":\s*")" + name + R"("[^}]*"pars":\s*)\[[^\]]*\])");
    QString course = QString::fromStdString(ReadText(CourseFileOf(hole)));
    course.replace(pars, QString::fromStdString(fmt::format("\\1[{}]", fmt::join(ParsFor(way), ", "))));
    if (!(std::ofstream(CourseFileOf(hole)) << course.toStdString() << std::flush))
        throw Exception("Cannot write " + CourseFileOf(hole).string());
}

std::string Describe(const StoredWays& ways) {
    const auto describe = [](const Way& way) {
        return fmt::format("{} flaps in {:.1f} s", FlapsOf(way), static_cast<float>(TicksOf(way)) / TicksPerSecond);
    };
    return describe(ways.Cup) + (ways.Ghost.empty() ? "" : "; ghost cup " + describe(ways.Ghost));
}

/// Keeps a stored way that still works, unless a search beats it.
void Improve(Way& way, const Definition& hole, Ending goal, const Options& options) {
    if (TestFlight(hole).Fly(way) != goal)
        way.clear();
    if (!way.empty() && !options.SearchesAgain)
        return;
    const Way found = FindWay(hole, goal, options.Search);
    if (way.empty() || (!found.empty() && FlapsOf(found) < FlapsOf(way)))
        way = found;
}

std::string Solve(const fs::path& file, const Options& options) {
    const Definition hole = LoadHole(file);
    if (CourseEntryOf(file).is_null())
        return "in no course";
    const bool hasGhost = hole->Cups.size() > 1;
    StoredWays ways = StoredWays::Read(file);
    Improve(ways.Cup, hole, Ending::Cup, options);
    if (hasGhost)
        Improve(ways.Ghost, hole, Ending::GhostCup, options);
    else
        ways.Ghost.clear();
    ways.Write(file);

    if (ways.Cup.empty() || (hasGhost && ways.Ghost.empty()))
        throw Exception(fmt::format("No way into the {} was found.", ways.Cup.empty() ? "cup" : "ghost cup"));
    return Describe(ways);
}

void VerifyWay(const Way& way, const Definition& hole, Ending goal) {
    const auto require = [goal](bool holds, const char* problem) {
        if (!holds)
            throw Exception(fmt::format("The way into the {} {}.", goal == Ending::Cup ? "cup" : "ghost cup", problem));
    };
    require(!way.empty(), "is not known; run 'solve'");
    require(std::ranges::min(way, {}, &Stroke::Ticks).Ticks >= ShortestStroke, "is too quick for human fingers");
    require(TicksOf(way) <= LongestWay, "takes too long for a race");
    require(TestFlight(hole).Fly(way) == goal, "does not get there; run 'solve'");
}

std::string Verify(const fs::path& file) {
    const Definition hole = LoadHole(file);
    const Json entry = CourseEntryOf(file);
    if (entry.is_null()) {
        const TestFlight builds(hole);
        return "sound, and in no course";
    }

    const bool hasGhost = hole->Cups.size() > 1;
    if (hasGhost != entry.value("ghost", false))
        throw Exception("course.json is wrong about whether it has a ghost cup.");
    const StoredWays ways = StoredWays::Read(file);
    VerifyWay(ways.Cup, hole, Ending::Cup);
    if (hasGhost)
        VerifyWay(ways.Ghost, hole, Ending::GhostCup);
    if (FlapsOf(ways.Cup) > entry.at("pars").at(0))
        throw Exception("The stored way does not meet the Superstar par.");
    VerifyFraming(*hole);
    return Describe(ways);
}

void AddCommonOptions(CLI::App& command, Options& options) {
    command.add_option("holes", options.Places, "Hole files, or folders of them")->required()->check(CLI::ExistingPath);
    command.add_option("-j,--jobs", options.Jobs, "Holes at a time")->check(CLI::PositiveNumber)->capture_default_str();
}

void Conclude(size_t holes, int failures, const char* done) {
    fmt::print("{} holes {}, {} failed\n", holes - failures, done, failures);
    if (failures > 0)
        throw CLI::RuntimeError(1);
}

} // namespace

void AddSolveCommand(CLI::App& commandLine) {
    const auto options = std::make_shared<Options>();
    CLI::App& solve = *commandLine.add_subcommand("solve", "Find a way through each hole, store it and set the pars");
    AddCommonOptions(solve, *options);
    solve.add_flag("--again", options->SearchesAgain, "Also search where the stored way works, and keep the better");
    solve.add_option("--width", options->Search.Width, "How thoroughly")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    solve.add_option("--seed", options->Search.Seed, "Another seed is another search")->capture_default_str();
    solve.callback([options] {
        const Paths holes = FindHoles(options->Places);
        const int failures = ForEachHole(holes, options->Jobs, [&](auto& file) { return Solve(file, *options); });
        std::ranges::for_each(holes, WritePars);
        Conclude(holes.size(), failures, "solved");
    });
}

void AddVerifyCommand(CLI::App& commandLine) {
    const auto options = std::make_shared<Options>();
    CLI::App& verify = *commandLine.add_subcommand("verify", "Check each hole and replay its stored ways");
    AddCommonOptions(verify, *options);
    verify.callback([options] {
        const Paths holes = FindHoles(options->Places);
        Conclude(holes.size(), ForEachHole(holes, options->Jobs, Verify), "verified");
    });
}

} // namespace pw::holes
