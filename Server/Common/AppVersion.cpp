/*
 * Splits a version at its dots into numbers, and compares two such lists part by part.
 */
#include "Server/Common/AppVersion.h"

#include <algorithm>
#include <charconv>

namespace pw::server {
namespace {

constexpr std::size_t MostParts = 4;

} // namespace

std::optional<std::vector<int>> ParseAppVersion(std::string_view text) {
    std::vector<int> parts;
    for (;;) {
        // Without another dot, `find` gives `npos`, and the rest of the text is the last part.
        const std::size_t end = std::min(text.find('.'), text.size());
        const std::string_view part = text.substr(0, end);
        int number = 0;
        const bool isNumber = !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
        // The digits are checked first because `from_chars` would accept a minus sign and stop
        // quietly at a letter. It still catches overflow, as in 2147483648.
        if (!isNumber || parts.size() == MostParts ||
            std::from_chars(part.data(), part.data() + part.size(), number).ec != std::errc())
            return std::nullopt;
        parts.push_back(number);
        if (end == text.size())
            return parts;
        // After a trailing dot, as in "1.2.", the next part is empty and the text is refused.
        text.remove_prefix(end + 1);
    }
}

bool IsAtLeast(const std::vector<int>& version, const std::vector<int>& minimum) {
    for (std::size_t i = 0; i < std::max(version.size(), minimum.size()); ++i) {
        const int have = i < version.size() ? version[i] : 0;
        const int need = i < minimum.size() ? minimum[i] : 0;
        // The first difference decides, so 1.10 is later than 1.9.
        if (have != need)
            return have > need;
    }
    return true;
}

} // namespace pw::server
