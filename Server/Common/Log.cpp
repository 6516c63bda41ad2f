/*
 * Stamps a line with the UTC time and writes it out.
 */
#include "Server/Common/Log.h"

#include <fmt/chrono.h>

namespace pw::server {

void LogLine(std::string_view line) {
    const std::string text = fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(std::time(nullptr)), line);
    // A single write keeps lines from different threads from mixing.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace pw::server
