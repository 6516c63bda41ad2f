/*
 * Parses the options, then hands a link to a game already running or starts a new one, turning
 * exceptions into a message and a failing exit code.
 */
#include "Scripts/App/GameApp.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App commandLine("Pellowick: golf, with a bird for a ball.");
    pw::LaunchOptions options;
    pw::GameApp::AddOptions(commandLine, options);
    // Returns from `main` on `--help` or a parse error.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        pw::GameApp game(options);
        if (!options.Link.empty() && pw::AppLinks::HandToRunningGame(options.Link))
            return EXIT_SUCCESS;
        game.Start();
        return game.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "Pellowick cannot start: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
