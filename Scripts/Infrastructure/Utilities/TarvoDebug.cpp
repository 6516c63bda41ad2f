/*
 * Sits in front of the log's previous handler. An entry's caller signature is cut down to class
 * and method, a record goes into a bounded list, and the tagged entry is passed on. Exceptions go
 * straight through, neither kept nor tagged.
 */
#include "Scripts/Infrastructure/Utilities/TarvoDebug.h"

#include "Platform/Core/Application.h"

namespace pw::TarvoDebug {
namespace {

std::deque<DebugLogInfo> logs;

/// "void pw::Pool<T>::Take(int)::<lambda()>" gives "pw::Pool::Take".
std::string QualifiedName(std::string_view signature) {
    // A space outside template brackets discards what was gathered so far, which drops the return
    // type; the first parenthesis outside them ends the name.
    std::string name;
    int templateDepth = 0;
    for (const char letter : signature) {
        if (letter == '<' || letter == '>')
            templateDepth += letter == '<' ? 1 : -1;
        else if (templateDepth > 0)
            continue;
        else if (letter == '(')
            break;
        else if (letter == ' ')
            name.clear();
        else
            name += letter;
    }
    return name;
}

// Cuts the last name off `qualified` and returns it: "pw::Pool::Take" gives "Take" and leaves
// "pw::Pool", so a second call gives "Pool". Without colons it returns everything and leaves
// nothing.
std::string TakeLastName(std::string& qualified) {
    const size_t colons = qualified.rfind("::");
    const std::string last = colons == std::string::npos ? qualified : qualified.substr(colons + 2);
    qualified.resize(colons == std::string::npos ? 0 : colons);
    return last;
}

DebugLogInfo Describe(const LogEntry& entry) {
    DebugLogInfo info{.message = entry.Message, .timestamp = std::chrono::system_clock::now(), .logType = entry.Type};
    std::string caller = QualifiedName(entry.Caller.function_name());
    info.callerMethodName = TakeLastName(caller);
    info.callerMemberName = TakeLastName(caller);
    // A name that starts in lower case is taken for a namespace, so a free function shows its
    // file's stem instead.
    if (info.callerMemberName.empty() || !std::isupper(info.callerMemberName.front()))
        info.callerMemberName = std::filesystem::path(entry.Caller.file_name()).stem();
    return info;
}

class Handler : public Mortal {
public:
    Handler() : _defaultLogHandler(Log::SetHandler([this](const LogEntry& entry) { LogFormat(entry); })) {}
    ~Handler() { Log::SetHandler(_defaultLogHandler); }

private:
    void LogFormat(LogEntry entry) const {
        if (entry.Type != LogType::Exception) {
            if (logs.size() == MaxKeptLogs)
                logs.pop_front();
            // The kept record holds the untagged message; the tag goes only into this function's
            // own copy of the entry.
            const DebugLogInfo& info = logs.emplace_back(Describe(entry));
            if (!info.callerMethodName.empty()) {
                entry.Message =
                    fmt::format("[TARVO] ({0} : {1}) {2}", info.callerMemberName, info.callerMethodName, info.message);
            }
        }
        _defaultLogHandler(entry);
    }

    Log::Handler _defaultLogHandler;
};

} // namespace

void Initialize() {
    static std::optional<Handler> instance;
    logs.clear();
    // On a repeated call `emplace` first destroys the old handler, which puts the previous one
    // back, so handlers do not stack up.
    Application::ShuttingDown.Subscribe(&instance.emplace(), [] { instance.reset(); });
    Log::SetEnabled(Application::IsDevelopmentBuild);
}

const std::deque<DebugLogInfo>& Logs() {
    return logs;
}

} // namespace pw::TarvoDebug
