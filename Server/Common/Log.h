#pragma once

#include <fmt/format.h>

namespace pw::server {

/// Writes one time-stamped line to standard error. Nothing that a request carried belongs in it.
void LogLine(std::string_view line);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogLine(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace pw::server
