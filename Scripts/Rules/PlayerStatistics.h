#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw::rules {

/// The lifetime counters of play. Each name is a counter's key on the device and on the server.
namespace PlayerStatistics {

inline constexpr std::string_view TotalFlaps = "TotalFlaps";
inline constexpr std::string_view TotalSwishes = "TotalSwishes";
/// Seconds.
inline constexpr std::string_view TotalTimeGlidingSecs = "TotalTimeGlidingSecs";
inline constexpr std::string_view TotalDiveBombs = "TotalDiveBombs";
/// Counted by the server, which hatches the eggs; a client never reports it.
inline constexpr std::string_view TotalEggsHatched = "TotalEggsHatched";
inline constexpr std::string_view TotalFriendlyMatchesPlayed = "TotalFriendlyMatchesPlayed";

/// Those that the game counts and reports itself, in the order of a report.
inline constexpr std::string_view Reported[] = {TotalFlaps, TotalSwishes, TotalTimeGlidingSecs, TotalDiveBombs,
                                                TotalFriendlyMatchesPlayed};

bool IsReported(std::string_view key);

/// Three decimals when the value has a fraction, else none: "45.500", "12". Always with a '.', whatever the locale.
std::string FormatValue(float value);
/// Reads what `FormatValue` writes, and any other plain decimal number; none for anything else, such as "1,5",
/// "nan", "inf" or a negative number.
std::optional<double> ParseValue(std::string_view text);

} // namespace PlayerStatistics

} // namespace pw::rules
