#include "Tools/Drive/LogWatch.h"

namespace pw::drive {

LogWatch::LogWatch(bool isVerbose) {
    _printer = Log::SetHandler([this, isVerbose](const LogEntry& entry) {
        _entries.push_back(entry);
        if (isVerbose || entry.Type != LogType::Log)
            _printer(entry);
    });
}

LogWatch::~LogWatch() {
    Log::SetHandler(_printer);
}

std::optional<std::string> LogWatch::Claim(std::string_view text) {
    const auto entry = std::ranges::find_if(
        _entries, [text](const LogEntry& each) { return each.Message.find(text) != std::string::npos; });
    if (entry == _entries.end())
        return std::nullopt;
    std::string message = std::move(entry->Message);
    _entries.erase(entry);
    return message;
}

std::vector<std::string> LogWatch::ClaimErrors() {
    std::vector<std::string> errors;
    std::erase_if(_entries, [&](const LogEntry& entry) {
        const bool isError = entry.Type != LogType::Log && entry.Type != LogType::Warning;
        if (isError)
            errors.push_back(entry.Message);
        return isError;
    });
    return errors;
}

} // namespace pw::drive
