#pragma once

#include <string_view>

namespace pw::rules {

/// In UTF-16 code units, as a text field counts them.
inline constexpr int MinPlayerNameLength = 3;
inline constexpr int MaxPlayerNameLength = 16;

enum class NameVerdict { Valid, WrongLength, Refused };

/// Judges a UTF-8 name as it was typed, without trimming. The length is judged first.
NameVerdict CheckPlayerName(std::string_view name, int minLength = MinPlayerNameLength,
                            int maxLength = MaxPlayerNameLength);

/// Whether the name holds a listed word, in any case, with look-alike characters or spaced out.
bool IsOffensive(std::string_view name);

} // namespace pw::rules
