#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace pw {

/// What the command line asked for. Several copies of the game share a machine by differing in these.
struct LaunchOptions {
    /// Empty for the device's own folder.
    std::string DataFolder;
    /// The backend's address; empty for the default.
    std::string Server;
    /// In place of the game's usual port.
    std::optional<std::uint16_t> Port;
    std::string Scene = "WidgetGallery";
    std::pair<int, int> WindowSize{1280, 720};

    /// Those of this run.
    static LaunchOptions Current;
};

inline LaunchOptions LaunchOptions::Current;

} // namespace pw
