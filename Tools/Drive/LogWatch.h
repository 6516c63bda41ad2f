#pragma once

#include "Platform/Core/Log.h"

#include <deque>
#include <vector>

namespace pw::drive {

/// Keeps the log's entries, for as long as it exists, until a script claims them. Of the information and warnings only
/// the latest `KeptEntries` are kept, or an hour of play would hold tens of megabytes of them; errors stay until
/// claimed.
class LogWatch {
public:
    static constexpr std::size_t KeptEntries = 5000;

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
    void Keep(const LogEntry& entry);

    std::deque<LogEntry> _entries;
    std::size_t _ordinaryEntries = 0;
};

} // namespace pw::drive
