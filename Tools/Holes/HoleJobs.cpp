/*
 * Turns the given paths into a list of hole files and runs a job on each in a forked child, with a
 * limit on how many run at once. A child prints its own report and passes failure on through its
 * exit code. The parent counts the failures, and itself prints only for children that a signal
 * ended.
 */
#include "Tools/Holes/HoleJobs.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/Log.h"
#include "Platform/Scene/Engine.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace pw::holes {
namespace {

namespace fs = std::filesystem;

using Job = std::function<std::string(const fs::path&)>;

std::string ShortName(const fs::path& hole) {
    return (fs::absolute(hole).parent_path().filename() / hole.stem()).string();
}

std::string RunInEngine(const fs::path& hole, const Job& job) {
    // QCoreApplication keeps referring to the count and the arguments, so they must outlive it.
    int argumentCount = 1;
    char name[] = "pellowick-holes";
    char* arguments[] = {name, nullptr};
    const QCoreApplication qt(argumentCount, arguments);
    const QTemporaryDir dataFolder;
    Application::SetPersistentDataPath(dataFolder.path().toStdString());

    // The handler captures nothing, so the message is kept in a static. Only the first error is
    // held.
    static std::string firstError;
    Log::SetHandler([](const LogEntry& entry) {
        if (entry.Type != LogType::Log && entry.Type != LogType::Warning && firstError.empty())
            firstError = entry.Message;
    });
    const Engine engine;
    std::string report = job(hole);
    if (!firstError.empty())
        throw Exception("The game logged an error: " + firstError);
    return report;
}

[[noreturn]] void RunChild(const fs::path& hole, const Job& job, const std::string& progress) {
    int exitCode = 0;
    try {
        fmt::print("{} {}: {}\n", progress, ShortName(hole), RunInEngine(hole, job));
    } catch (const std::exception& error) {
        fmt::print("{} {}: FAILED: {}\n", progress, ShortName(hole), error.what());
        exitCode = 1;
    }
    // _exit does not flush stdout, so without this the report could be lost.
    std::fflush(stdout);
    _exit(exitCode);
}

} // namespace

Paths FindHoles(const Paths& filesAndFolders) {
    Paths holes;
    for (const fs::path& path : filesAndFolders) {
        if (!fs::is_directory(path)) {
            holes.push_back(path);
            continue;
        }
        // The iterator's order is unspecified, and the set sorts it. Files named directly are
        // taken whatever their extension.
        std::set<fs::path> files(fs::recursive_directory_iterator(path), {});
        std::ranges::copy_if(files, std::back_inserter(holes), [](auto& file) { return file.extension() == ".hole"; });
    }
    if (holes.empty())
        throw Exception("There are no holes there.");
    return holes;
}

int ForEachHole(const Paths& holes, int jobs, const Job& job) {
    std::map<pid_t, fs::path> running;
    int failures = 0;
    const auto awaitOne = [&] {
        int status = 0;
        // Whichever child ends first leaves the map, which frees its place for the next.
        const auto ended = running.extract(wait(&status));
        if (ended && WIFSIGNALED(status))
            fmt::print("{}: FAILED: crashed with signal {}\n", ShortName(ended.mapped()), WTERMSIG(status));
        failures += status != 0;
    };

    for (size_t index = 0; index < holes.size(); ++index) {
        if (std::ssize(running) >= jobs)
            awaitOne();
        // Text still in the buffer would be copied into the child and printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child < 0)
            throw Exception("Cannot start another process.");
        if (child == 0)
            RunChild(holes[index], job, fmt::format("[{}/{}]", index + 1, holes.size()));
        running[child] = holes[index];
    }
    while (!running.empty())
        awaitOne();
    return failures;
}

} // namespace pw::holes
