/*
 * Accepts text of exactly six characters from the code alphabet, raising small ASCII letters
 * first; nothing is trimmed, so a surrounding blank makes it fail.
 */
#include "Scripts/Rules/JoinCode.h"

namespace pw::rules {

std::optional<std::string> ParseJoinCode(std::string_view text) {
    if (text.size() != JoinCodeLength)
        return std::nullopt;
    std::string code;
    for (const char letter : text)
        code += letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return code.find_first_not_of(JoinCodeAlphabet) == code.npos ? std::optional(code) : std::nullopt;
}

} // namespace pw::rules
