#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pw {

/// What the command line asked for. Several copies of the game share a machine by differing in these.
struct LaunchOptions {
    /// Empty for the device's own folder.
    std::string DataFolder;
    /// The backend's address; empty for the default.
    std::string Server;
    /// In place of the game's usual port.
    std::optional<std::uint16_t> Port;
    std::string Scene = "SkimmoInitializationScene";
    std::pair<int, int> WindowSize{1280, 720};
    /// Shows the button that opens every world and course, in a development build.
    bool DebugUnlock = false;
    /// Shows the button that runs the review flow past its gate, in a development build.
    bool DebugRate = false;
    /// Shows the developers' panels for LAN, relay and matchmaking sessions, in a development build.
    bool ConnectPanels = false;
    /// An invitation to a lobby; empty for none.
    std::string Link;
    /// Marks where each drawn bird is being taken and why, in a development build.
    bool DebugSmoothing = false;
    /// The ids of tutorials that count as completed for this run, in a development build.
    std::vector<std::string> CompletedTutorials;

    // These skip the menus, in a development build.
    /// A level key: the hole to play alone, or as a LAN host in every round.
    std::optional<std::string> Hole;
    /// A level key or the path of a hole file.
    std::optional<std::string> Sandbox;
    /// The address on which to host a LAN lobby.
    std::optional<std::string> Host;
    /// A LAN host starts a match whenever this many players are in its lobby.
    std::optional<std::size_t> Players;
    /// A LAN host plays races instead of lowest flaps.
    bool Race = false;
    /// The address of a LAN host.
    std::optional<std::string> Join;

    bool SkipsMenus() const { return Hole || Sandbox || Host || Join; }

    /// Those of this run.
    static LaunchOptions Current;
};

inline LaunchOptions LaunchOptions::Current;

} // namespace pw
