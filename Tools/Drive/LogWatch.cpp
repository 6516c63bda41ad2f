/*
 * Takes over the log's handler on construction, stores each entry it is given and forwards some to
 * the handler it replaced, which the destructor puts back. A script then takes entries out by
 * their text, or all errors at once.
 */
#include "Tools/Drive/LogWatch.h"

namespace pw::drive {

LogWatch::LogWatch(bool isVerbose) {
    _printer = Log::SetHandler([this, isVerbose](const LogEntry& entry) {
        Keep(entry);
        if (isVerbose || entry.Type != LogType::Log)
            _printer(entry);
    });
}

LogWatch::~LogWatch() {
    Log::SetHandler(_printer);
}

namespace {

bool IsError(const LogEntry& entry) {
    return entry.Type != LogType::Log && entry.Type != LogType::Warning;
}

} // namespace

void LogWatch::Keep(const LogEntry& entry) {
    _entries.push_back(entry);
    // An error returns before the increment, so the counter covers only information and warnings.
    // The 5001st of those raises it past the limit, and the oldest of them goes, wherever it lies
    // among the errors.
    if (IsError(entry) || ++_ordinaryEntries <= KeptEntries)
        return;
    _entries.erase(std::ranges::find_if_not(_entries, IsError));
    --_ordinaryEntries;
}

std::optional<std::string> LogWatch::Claim(std::string_view text) {
    const auto entry = std::ranges::find_if(
        _entries, [text](const LogEntry& each) { return each.Message.find(text) != std::string::npos; });
    if (entry == _entries.end())
        return std::nullopt;
    std::string message = std::move(entry->Message);
    _ordinaryEntries -= !IsError(*entry);
    _entries.erase(entry);
    return message;
}

std::vector<std::string> LogWatch::ClaimErrors() {
    std::vector<std::string> errors;
    std::erase_if(_entries, [&](const LogEntry& entry) {
        if (IsError(entry))
            errors.push_back(entry.Message);
        return IsError(entry);
    });
    return errors;
}

} // namespace pw::drive
