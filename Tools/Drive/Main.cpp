/*
 * Runs the game from commands read on standard input, one to a line, and turns the outcome into an
 * exit code. The main function parses the options and calls Run, which sets up the folders,
 * display and log and starts the game. RunScript then feeds each line to a Driver, while NextLine
 * keeps frames or events going between lines. The code is 0 for success, 1 for a failed start or a
 * command that ended the script, and 2 for errors left unclaimed in the log.
 */
#include "Platform/Core/Application.h"
#include "Platform/Ui/Screen.h"
#include "Scripts/App/GameApp.h"
#include "Tools/Drive/Driver.h"
#include "Tools/Drive/VirtualDisplay.h"

#include <CLI/CLI.hpp>
#include <QTemporaryDir>

#include <poll.h>

namespace pw::drive {
namespace {

constexpr int ErrorsWereLogged = 2;

struct Options {
    LaunchOptions Game;
    bool IsRealTime = false;
    bool Draws = false;
    bool IsVerbose = false;
    bool Replies = false;
};

/// The next line of standard input, or none at its end. On the real clock the game runs on meanwhile.
std::optional<std::string> NextLine(Pacer& pacer) {
    constexpr int IdleMilliseconds = 10;
    // Poll gives 0 only when the wait runs out without input, so a line, the end of the input or a
    // failure all leave the loop. On the real clock it does not wait here, since RunFrames does
    // its own sleeping.
    for (pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
         poll(&input, 1, pacer.IsRealTime() ? 0 : IdleMilliseconds) == 0;) {
        if (pacer.IsRealTime())
            pacer.RunFrames();
        else
            DeliverEvents();
    }
    std::string line;
    return std::getline(std::cin, line) ? std::optional(line) : std::nullopt;
}

/// False if a failed command has ended the script.
bool RunScript(const Options& options, LogWatch& log) {
    Pacer pacer;
    pacer.SetRealTime(options.IsRealTime);
    pacer.SetDraws(options.Draws);
    Driver driver(pacer, log, [&](const std::string& text) {
        for (const QString& line : QString::fromStdString(text).split('\n'))
            std::cout << (options.Replies ? "| " : "") << line.toStdString() << std::endl;
    });

    Mortal script;
    bool hasQuit = false;
    Application::QuitRequested.Subscribe(&script, [&] { hasQuit = true; });
    pacer.RunFrames();

    for (std::optional<std::string> line; !hasQuit && (line = NextLine(pacer));) {
        try {
            driver.Obey(*line);
            if (options.Replies)
                std::cout << "ok" << std::endl;
        } catch (const std::exception& error) {
            driver.Obey("list");
            // Folding line breaks into spaces keeps the error on one line, so that a program
            // reading the replies can take it as one answer.
            const QString reason = QString::fromStdString(*line + ": " + error.what()).simplified();
            std::cout << "error: " << reason.toStdString() << std::endl;
            // A script piped in stops at its first failure; someone at a terminal, or a program
            // that asked for replies, can go on.
            if (!options.Replies && !isatty(STDIN_FILENO))
                return false;
        }
    }
    return true;
}

int Run(Options options) {
    // Declared first so that the folder is deleted last, once the game that may keep its data
    // there is gone.
    const QTemporaryDir scratch;
    if (options.Game.DataFolder.empty())
        options.Game.DataFolder = scratch.path().toStdString();
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());

    const VirtualDisplay display;
    LogWatch log(options.IsVerbose || options.Replies);
    {
        GameApp game(options.Game);
        // Losing the focus to another copy on the same display would lift every finger.
        Screen::Window()->setFlag(Qt::WindowDoesNotAcceptFocus);
        game.Start();
        if (!RunScript(options, log))
            return EXIT_FAILURE;
    }

    // The game has been destroyed by now, so errors from its closing down count too.
    const std::vector<std::string> errors = log.ClaimErrors();
    if (errors.empty())
        return EXIT_SUCCESS;
    std::cerr << "Errors were logged that the script did not expect; the first: " << errors.front() << std::endl;
    return ErrorsWereLogged;
}

} // namespace
} // namespace pw::drive

int main(int argc, char** argv) {
    // With a buffer in the way, polling would miss lines that have already been read into it.
    std::setvbuf(stdin, nullptr, _IONBF, 0);

    pw::drive::Options options;
    CLI::App commandLine("Runs the game and plays it from a script.");
    pw::GameApp::AddOptions(commandLine, options.Game);
    commandLine.add_flag("--real-clock", options.IsRealTime, "Run in real time, also between commands");
    commandLine.add_flag("--draw", options.Draws, "Draw every frame, not only for screenshots");
    commandLine.add_flag("-v,--verbose", options.IsVerbose, "Print the whole log, not only warnings and errors");
    commandLine.add_flag("--replies", options.Replies, "For programs: answer every line, and go on after a failure");
    commandLine.footer(pw::drive::Driver::Help());
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return pw::drive::Run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "The game cannot start: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
