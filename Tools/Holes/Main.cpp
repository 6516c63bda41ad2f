/*
 * Registers the subcommands and parses the command line, which also runs the chosen one, so its
 * failures arrive in the same try block.
 */
#include "Tools/Holes/Import.h"
#include "Tools/Holes/Proof.h"
#include "Tools/Holes/Sheet.h"
#include "Tools/Holes/Table.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App commandLine("Tools for making holes");
    commandLine.require_subcommand(1);
    pw::holes::AddSolveCommand(commandLine);
    pw::holes::AddVerifyCommand(commandLine);
    pw::holes::AddImportCommand(commandLine);
    pw::holes::AddSheetCommand(commandLine);
    pw::holes::AddTableCommand(commandLine);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help lands here too, as does the RuntimeError that Conclude throws.
        return commandLine.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", error.what());
        return 1;
    }
}
