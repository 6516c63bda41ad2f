#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pw::server {

/// A program that is killed when this object goes, or when the thread that started it ends.
class ChildProcess {
public:
    /// Both of its outputs are appended to `log`.
    ChildProcess(std::vector<std::string> command, const std::filesystem::path& log);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    bool HasExited();
    /// The exit code, or 128 plus the signal that ended it.
    int Wait();
    int SignalAndWait(int signal);

private:
    void Reap(int options);

    int _id;
    std::optional<int> _exitCode;
};

} // namespace pw::server
