/*
 * Formats counter values as text, parses such text strictly, and looks keys up in the list of
 * those a client reports.
 */
#include "Scripts/Rules/PlayerStatistics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace pw::rules::PlayerStatistics {

bool IsReported(std::string_view key) {
    return std::ranges::find(Reported, key) != std::end(Reported);
}

// fmt never consults the locale unless asked to with 'L'.
std::string FormatValue(float value) {
    return value != std::trunc(value) ? fmt::format("{:.3f}", value) : fmt::format("{:.0f}", value);
}

std::optional<double> ParseValue(std::string_view text) {
    constexpr std::string_view Digits = "0123456789.";
    // `from_chars` alone would accept "-1", "inf" and "nan", so only digits and points may reach
    // it.
    if (text.empty() || text.find_first_not_of(Digits) != std::string_view::npos)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    // Parsing stops at the first character that does not fit: "1.2.3" yields 1.2 with `end` at the
    // second point. Comparing `end` with the end of the text turns such a partial read into none.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace pw::rules::PlayerStatistics
