#include "Platform/Core/Log.h"

#include "Platform/Core/LogHook.h"
#include "Platform/Core/TypeName.h"

#include <cstdio>
#include <utility>

namespace pw {
namespace {

bool s_isEnabled = true;

void WriteToStandardError(const LogEntry& entry) {
    const char* level = entry.Type == LogType::Log ? "" : entry.Type == LogType::Warning ? "warning: " : "error: ";
    std::fprintf(stderr, "%s%s\n", level, entry.Message.c_str());
}

/// Never destroyed, because static objects may log while the program ends.
template <class T>
union Immortal {
    T Value;
    ~Immortal() {}
};

Log::Handler& CurrentHandler() {
    static Immortal<Log::Handler> handler{WriteToStandardError};
    return handler.Value;
}

} // namespace

void Log::Write(LogType type, fmt::string_view format, fmt::format_args args, std::source_location caller) {
    if (s_isEnabled)
        Write({type, fmt::vformat(format, args), caller});
}

void Log::Write(const LogEntry& entry) {
    if (!s_isEnabled)
        return;
    CurrentHandler()(entry);
    LogHook::MessageReceived().Raise(entry);
}

Event<const LogEntry&>& LogHook::MessageReceived() {
    thread_local Immortal<Event<const LogEntry&>> event{};
    return event.Value;
}

void Log::Exception(const std::exception& error, std::source_location caller) {
    Write({LogType::Exception, TypeNameOf(error) + ": " + error.what(), caller});
}

void Log::Exception(std::exception_ptr error, std::source_location caller) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& known) {
        Exception(known, caller);
    } catch (...) {
        Write({LogType::Exception, "Unknown exception", caller});
    }
}

Log::Handler Log::SetHandler(Handler handler) {
    return std::exchange(CurrentHandler(), std::move(handler));
}

void Log::SetEnabled(bool isEnabled) {
    s_isEnabled = isEnabled;
}

} // namespace pw
