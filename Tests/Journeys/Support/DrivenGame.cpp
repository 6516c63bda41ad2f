/*
 * Runs the game as a child process and talks to it over its standard input and output. Commands go
 * in one to a line; each is answered by any number of lines that begin with "| " and then one
 * closing line, "ok" or a failure. Send adds to the number of replies due and Collect works it
 * off. Options, data folder and log file belong to the object, not the process, so Restart carries
 * on with the same player.
 */
#include "Tests/Journeys/Support/DrivenGame.h"

#include "Platform/Core/Files.h"

#include <gtest/gtest.h>

#include <sstream>

namespace pw {
namespace {

// Only a hung game gets this far: its commands have time limits of their own.
constexpr int ReplyLimitMilliseconds = 200'000;
constexpr int ExitLimitMilliseconds = 60'000;
constexpr size_t LogTailBytes = 6000;

} // namespace

DrivenGame::DrivenGame(std::vector<std::string> options) : _options(std::move(options)) {
    Start();
}

// Quits first, so that the log is complete and a bad exit already counts as a failure. The check
// for exceptions is needed because a throwing command unwinds through here before the test
// framework has recorded it.
DrivenGame::~DrivenGame() {
    Quit();
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        const std::string log = Log();
        // A log of 10000 bytes is printed from byte 4000. The minimum keeps the subtraction from
        // wrapping around when the log is shorter than the limit.
        std::cerr << "The game's log ends:\n" << log.substr(log.size() - std::min(log.size(), LogTailBytes));
    }
}

void DrivenGame::Start() {
    QStringList arguments = {"--replies", "--data-dir", QString::fromStdString(DataFolder())};
    for (const std::string& option : _options)
        arguments.push_back(QString::fromStdString(option));

    // A run that was killed may still owe replies, which the new process will not send.
    _repliesDue = 0;
#ifdef __SANITIZE_ADDRESS__
    // At the end of a driven game the leak checker's own tracer now and then crashes while it stops the threads, which
    // fails a journey that did nothing wrong. The picture suites check the drawing for leaks in-process.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Added at the end, so that options already set in the environment are kept.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    _process.setProcessEnvironment(environment);
#endif
    _process.setStandardErrorFile(QString::fromStdString(LogFile()), QIODevice::Append);
    // Resolves the running test's own binary, so the game is looked for in the same folder,
    // whatever the working directory.
    _process.start(
        QString::fromStdString(std::filesystem::canonical("/proc/self/exe").replace_filename("pellowick-drive")),
        arguments);
    if (!_process.waitForStarted(ExitLimitMilliseconds))
        throw std::runtime_error("pellowick-drive does not start: " + _process.errorString().toStdString());
}

// Does nothing for a process that has already ended, so a journey may call Kill without failing
// here. Otherwise the end of input asks the game to quit; one that takes more than 60 seconds is
// killed, and then fails the check on its exit.
void DrivenGame::Quit() {
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.closeWriteChannel();
    if (!_process.waitForFinished(ExitLimitMilliseconds))
        Kill();
    EXPECT_TRUE(_process.exitStatus() == QProcess::NormalExit && _process.exitCode() == 0)
        << "The game crashed, or logged an error that the journey did not claim with wait-log or errors.";
}

void DrivenGame::Kill() {
    _process.kill();
    _process.waitForFinished(ExitLimitMilliseconds);
}

bool DrivenGame::IsRunning() {
    // The end of the process is noticed only while waiting on it.
    if (_process.state() != QProcess::NotRunning)
        _process.waitForFinished(0);
    return _process.state() != QProcess::NotRunning;
}

bool DrivenGame::HasQuit() {
    // An empty exit code, from a game that still runs or has crashed, does not equal 0.
    return ExitCode() == 0;
}

std::optional<int> DrivenGame::ExitCode() {
    if (IsRunning() || _process.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return _process.exitCode();
}

void DrivenGame::Restart() {
    Quit();
    Start();
}

std::string DrivenGame::Do(const std::string& commands) {
    Send(commands);
    return Collect();
}

// Three lines add 3 to the replies due. A line break at the very end adds none, but an empty line
// in between counts as a command.
void DrivenGame::Send(const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line); ++_repliesDue)
        _process.write((line + '\n').c_str());
    _process.waitForBytesWritten(ReplyLimitMilliseconds);
}

std::string DrivenGame::Collect() {
    std::string printed;
    std::string failures;
    // Reads on after a failure until nothing is due, or the next call would take the leftover
    // replies for its own.
    while (_repliesDue > 0) {
        const std::string line = ReadLine();
        if (line.starts_with("| ")) {
            printed += line.substr(2);
            continue;
        }
        --_repliesDue;
        if (line != "ok\n")
            failures += line;
    }

    if (!failures.empty())
        throw std::runtime_error(failures + printed);
    // Drops only the last line break, so two printed lines come back as "a\nb".
    if (printed.ends_with('\n'))
        printed.pop_back();
    return printed;
}

std::string DrivenGame::ReadLine() {
    // Data can arrive in pieces, so this waits until a whole line is there. The line keeps its
    // break, which is why Collect compares with "ok\n".
    while (!_process.canReadLine()) {
        if (!_process.waitForReadyRead(ReplyLimitMilliseconds))
            throw std::runtime_error("The game has stopped answering: " + _process.errorString().toStdString());
    }
    return _process.readLine().toStdString();
}

bool DrivenGame::Shows(const std::string& target) {
    return Do("shows " + target) == "yes";
}

std::filesystem::path DrivenGame::DataFolder() const {
    return _folder.filePath("data").toStdString();
}

std::string DrivenGame::Log() const {
    return Files::Read(LogFile()).value_or("");
}

std::filesystem::path DrivenGame::LogFile() const {
    return _folder.filePath("log").toStdString();
}

} // namespace pw
