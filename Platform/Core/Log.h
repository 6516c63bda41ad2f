#pragma once

#include <exception>
#include <fmt/format.h>
#include <functional>
#include <source_location>
#include <string>

namespace pw {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogEntry {
    LogType Type = LogType::Log;
    std::string Message;
    std::source_location Caller;
};

/// A format checked at compile time, together with the place that logs it.
template <class... Args>
struct LogFormat {
    template <class Text>
    consteval LogFormat(const Text& text, std::source_location caller = std::source_location::current())
        : Format(text), Caller(caller) {}

    fmt::format_string<Args...> Format;
    std::source_location Caller;
};

class Log {
public:
    using Handler = std::function<void(const LogEntry&)>;
    template <class... Args>
    using Format = LogFormat<std::type_identity_t<Args>...>;

    template <class... Args>
    static void Info(Format<const Args&...> format, const Args&... args) {
        Write(LogType::Log, format.Format, fmt::make_format_args(args...), format.Caller);
    }

    template <class... Args>
    static void Warning(Format<const Args&...> format, const Args&... args) {
        Write(LogType::Warning, format.Format, fmt::make_format_args(args...), format.Caller);
    }

    template <class... Args>
    static void Error(Format<const Args&...> format, const Args&... args) {
        Write(LogType::Error, format.Format, fmt::make_format_args(args...), format.Caller);
    }

    static void Exception(const std::exception& error, std::source_location caller = std::source_location::current());
    static void Exception(std::exception_ptr error, std::source_location caller = std::source_location::current());
    static void Write(const LogEntry& entry);

    /// Installs `handler` and returns the one before it, to pass entries on to. The first writes to standard error.
    static Handler SetHandler(Handler handler);
    static void SetEnabled(bool isEnabled);

private:
    static void Write(LogType type, fmt::string_view format, fmt::format_args args, std::source_location caller);
};

/// Calls `function` and logs what it throws: one faulty listener or hook must not take the frame down with it.
template <class Function>
void LogExceptions(Function&& function, std::source_location caller = std::source_location::current()) {
    try {
        function();
    } catch (...) {
        Log::Exception(std::current_exception(), caller);
    }
}

} // namespace pw
