#pragma once

#include "Platform/Core/Log.h"

#include <vector>

namespace pw::drive {

/// Keeps the log's entries, for as long as it exists, until a script claims them.
class LogWatch {
public:
    /// Unless `isVerbose`, only warnings and errors are passed on to be printed.
    explicit LogWatch(bool isVerbose);
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;

    /// Removes the oldest entry that contains `text`, and returns its message.
    std::optional<std::string> Claim(std::string_view text);
    /// Removes the errors and exceptions, and returns their messages.
    std::vector<std::string> ClaimErrors();

private:
    Log::Handler _printer;
    std::vector<LogEntry> _entries;
};

} // namespace pw::drive
