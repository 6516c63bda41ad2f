#pragma once

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"

#include <deque>

/// Tags every log line with the class and method that wrote it, and keeps the latest lines.
namespace pw::TarvoDebug {

inline constexpr size_t MaxKeptLogs = 1000;

struct DebugLogInfo {
    std::string message;
    /// The class, or the file's name for a function outside any.
    std::string callerMemberName;
    std::string callerMethodName;
    DateTime timestamp;
    LogType logType = LogType::Log;
};

/// Puts itself in front of the log's handler until the engine ends. Outside development builds it turns the log off.
void Initialize();

/// Oldest first. Exceptions are not among them.
const std::deque<DebugLogInfo>& Logs();

} // namespace pw::TarvoDebug
