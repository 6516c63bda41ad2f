#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pw {

/// The real game in a process of its own, with a fresh data folder, under `pellowick-drive` (see docs/drive.md). Make
/// several for a multiplayer journey. A command that fails throws, which fails the test with the reason. An error
/// that the game logs and the journey does not claim fails it too. A failed test prints the end of the game's log.
class DrivenGame {
public:
    /// `options` are those of `pellowick-drive`, which include the game's own.
    explicit DrivenGame(std::vector<std::string> options = {});
    ~DrivenGame();

    /// Runs commands, one on each line, and returns what they printed without the last line break.
    std::string Do(const std::string& commands);

    /// The two halves of `Do`, to keep several games busy at the same time.
    void Send(const std::string& commands);
    std::string Collect();

    /// Whether that object is on screen right now.
    bool Shows(const std::string& target);

    /// Quits, and starts again with the same data folder.
    void Restart();
    /// Ends the process without warning, as a crash or a flat battery would.
    void Kill();
    /// False once the game has quit, crashed or been killed.
    bool IsRunning();
    /// Whether it ended as a player's quit does: of itself, with exit code 0.
    bool HasQuit();
    /// Once it has ended of itself: 0, or 2 if it logged an error that was not claimed (see docs/drive.md).
    std::optional<int> ExitCode();

    std::filesystem::path DataFolder() const;
    std::string Log() const;
    /// Where the game's standard error goes, the same file across restarts.
    std::filesystem::path LogFile() const;

private:
    void Start();
    void Quit();
    std::string ReadLine();

    std::vector<std::string> _options;
    QTemporaryDir _folder;
    QProcess _process;
    int _repliesDue = 0;
};

} // namespace pw
