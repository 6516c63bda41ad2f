#pragma once

namespace CLI {
class App;
}

namespace pw::holes {

/// `table WORLDS [--before WORLDS]`: the campaign's Superstars by world and course as Markdown, how they rise with the
/// order of play, and the holes whose pars, idea or ghost cup differ from an earlier copy of the folder.
void AddTableCommand(CLI::App& commandLine);

} // namespace pw::holes
