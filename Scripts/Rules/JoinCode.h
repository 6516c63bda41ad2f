#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pw::rules {

/// No two of these look alike, and without vowels they spell nothing.
inline constexpr std::string_view JoinCodeAlphabet = "346789CDFGHJKMNPQRTWXY";
inline constexpr std::size_t JoinCodeLength = 6;

/// The code in capitals; none if the text, in whatever case, could not be a lobby's code.
std::optional<std::string> ParseJoinCode(std::string_view text);

} // namespace pw::rules
