#pragma once

#include <filesystem>
#include <string>

namespace pw::fuzz {

/// A running engine on a stepped clock, with no window, for the whole run of a harness. The log goes nowhere, since
/// nearly every input is refused with a message.
class FuzzEngine {
public:
    /// Starts it on the first call.
    static FuzzEngine& Instance();

    /// Its own empty folder, and the data folder until `UseDataFolder` names another.
    const std::filesystem::path& Folder() const;
    /// A new folder below `Folder()`, which becomes the data folder.
    std::filesystem::path UseDataFolder(const char* name);
    /// Writes a file that the assets have before the shipped ones. A QML file gets `import Pellowick` in front.
    void WriteAsset(const std::string& key, std::string_view content);

    static void Step(int frames = 1);

    /// The errors, failed assertions and exceptions logged since the last call, which it forgets; the last is kept.
    static int TakeErrors(std::string* last = nullptr);

private:
    FuzzEngine();
};

} // namespace pw::fuzz
