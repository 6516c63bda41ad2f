#pragma once

namespace CLI {
class App;
}

namespace pw::holes {

/// `solve`: finds and stores the ways through holes, and sets their pars from them.
void AddSolveCommand(CLI::App& commandLine);
/// `verify`: checks the structure of holes and replays their stored ways.
void AddVerifyCommand(CLI::App& commandLine);

} // namespace pw::holes
