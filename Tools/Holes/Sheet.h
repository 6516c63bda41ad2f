#pragma once

namespace CLI {
class App;
}

namespace pw::holes {

/// `sheet`: draws holes as the game does, side by side in one picture.
void AddSheetCommand(CLI::App& commandLine);

} // namespace pw::holes
