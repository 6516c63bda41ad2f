#pragma once

namespace CLI {
class App;
}

namespace pw::holes {

/// `import FOLDER`: tells what a course of our earlier game holds, for a designer who rebuilds its holes.
void AddImportCommand(CLI::App& commandLine);

} // namespace pw::holes
