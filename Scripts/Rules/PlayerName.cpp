/*
 * Judges player names by length, printable characters and offensive words. The UTF-8 text is first
 * decoded to lower-case code points, with a marker wherever the bytes are malformed. Spells then
 * compares those code points with the encoded word lists, allowing for look-alike characters and
 * spacers. CheckPlayerName tests the length first, so a name that is both too long and offensive
 * is reported as WrongLength.
 */
#include "Scripts/Rules/PlayerName.h"

#include <algorithm>
#include <bit>
#include <string>

namespace pw::rules {
namespace {

// Both lists are in ROT13, to spare whoever reads or searches the code.

/// Refused anywhere in a name. A blank must be there too, which lets innocent longer words through.
constexpr std::string_view RefusedWords[] = {
    "nefrubyr", "nffubyr",  "nffjvcr",   "onfgneq",   "oryyraq", "ovgpu",    "oybjwbo", "obyybpx", "obare",
    "ohggcyht", "pyvgbevf", "pbpxfhpx",  "phzfubg",   "phag",    "qvpxurnq", "qvyqb",   "qbhpur",  "rwnphyng",
    "snttbg",   "sryyngvb", "shpx",      "tnatonat",  "unaqwbo", "uragnv",   "uvgyre",  "vaprfg",  "wnpxnff",
    "wrexbss",  "wvmm",     "znfgheong", "zbyrfg",    "anmv",    "avttn",    "avttre",  "ahgfnpx", "betnfz",
    "cnrqb",    "crqbcuvy", "cravf",     "cbea",      "chffl",   "enturnq",  "ergneq",  "evzwbo",  "fpebghz",
    "fuvg",     "fyhg",     "grfgvpyr",  "gbjryurnq", "genaal",  "gjng",     "intvan",  "jrgonpx", "juber",
    "jnax",     "qhzonff",  " nff ",     " encr",     " phz",    "nany ",    "gvgf "};

/// Refused only as the whole name.
constexpr std::string_view RefusedNames[] = {"nany", "nahf", "nefr", "nff",  "puvax", "pbpx",   "pbba", "phz", "qvpx",
                                             "qlxr", "snt",  "xvxr", "cvff", "encr",  "encvfg", "fcvp", "gvgf"};

/// What may stand for a letter, in lower case.
constexpr std::pair<char, std::u32string_view> LookAlikes[] = {
    {'a', U"4@áàâäãå"}, {'b', U"8"},      {'c', U"ç¢€<({©"}, {'d', U"þð"},   {'e', U"3€èéê"}, {'f', U"ƒ"},
    {'g', U"69"},       {'i', U"!1ìíîï"}, {'l', U"!£ìíîï"},  {'o', U"0¤°ø"}, {'p', U"¶þ"},    {'r', U"®"},
    {'s', U"5$§"},      {'t', U"7"},      {'u', U"µ"},       {'y', U"¥ÿý"}};
constexpr std::pair<char, std::u32string_view> TwoCharacterLookAlikes[] = {{'b', U"|3"}, {'d', U"|)"}};
constexpr std::u32string_view Spacers = U" .-";
constexpr char32_t Undecodable = U'\uFFFD';

char32_t Lower(char32_t c) {
    // Small letters lie 0x20 above their capitals in both ranges. The multiplication sign sits
    // among the accented capitals but is no letter, and Ÿ has its small form elsewhere, so both
    // are handled apart.
    if ((c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'))
        return c + (U'a' - U'A');
    return c == U'Ÿ' ? U'ÿ' : c;
}

std::u32string DecodeInLowerCase(std::string_view utf8) {
    std::u32string text;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at++]);
        const int ones = std::countl_one(lead);
        // The leading ones give the sequence length, and the mask keeps the payload. For the bytes
        // C3 A9, two ones leave 3, and 3 << 6 | 0x29 is 0xE9, é.
        char32_t c = lead & (0x7f >> ones);
        int missing = std::max(ones - 1, 0);
        // Stops at a byte that is no continuation and leaves it for the next round, so a cut-off
        // sequence does not swallow the character after it.
        for (; missing > 0 && at < utf8.size() && (utf8[at] & 0xc0) == 0x80; --missing)
            c = c << 6 | (utf8[at++] & 0x3f);
        text += ones == 1 || ones > 4 || missing > 0 ? Undecodable : Lower(c);
    }
    return text;
}

/// Whether `text` begins with a spelling of `word`, and with `toTheEnd` holds nothing more.
bool Spells(std::u32string_view text, std::string_view word, bool toTheEnd) {
    // Each step uses up one character of the word, so the recursion is no deeper than the word is
    // long.
    if (word.empty())
        return !toTheEnd || text.empty();
    if (text.empty())
        return false;

    const auto restFollows = [&](size_t length) { return Spells(text.substr(length), word.substr(1), toTheEnd); };
    // Blanks must be handled before the rotation, which would turn one into a letter: (32 - 97 +
    // 13) % 26 is 0, or 'a'.
    if (word[0] == ' ')
        return text[0] == U' ' && restFollows(1);

    const char letter = static_cast<char>('a' + (word[0] - 'a' + 13) % 26);
    // The rest is tried directly first, so that a blank the word itself asks for is not skipped as
    // a spacer.
    if (text[0] == static_cast<char32_t>(letter) || (letter == 'g' && text[0] == U'q'))
        return restFollows(1) || (text.size() > 1 && Spacers.find(text[1]) != Spacers.npos && restFollows(2));
    // Searched by the wanted letter, because one character can stand for several: '!' is listed
    // for both 'i' and 'l'.
    for (const auto& [original, characters] : LookAlikes) {
        if (original == letter && characters.find(text[0]) != characters.npos)
            return restFollows(1);
    }
    for (const auto& [original, pair] : TwoCharacterLookAlikes) {
        if (original == letter && text.starts_with(pair))
            return restFollows(2);
    }
    return false;
}

// Control characters, and the marker left by the decoder, so a name with malformed UTF-8 is
// refused.
bool IsUnprintable(char32_t c) {
    return c < U' ' || (c >= 0x7f && c < 0xa0) || c == Undecodable;
}

} // namespace

NameVerdict CheckPlayerName(std::string_view name, int minLength, int maxLength) {
    const std::u32string text = DecodeInLowerCase(name);
    // Code points above 0xffff count twice, which is their length in UTF-16: a name of one such
    // emoji has length 2.
    const auto length = std::ssize(text) + std::ranges::count_if(text, [](char32_t c) { return c > 0xffff; });
    if (length < minLength || length > maxLength)
        return NameVerdict::WrongLength;
    return std::ranges::any_of(text, IsUnprintable) || IsOffensive(name) ? NameVerdict::Refused : NameVerdict::Valid;
}

bool IsOffensive(std::string_view name) {
    const std::u32string decoded = DecodeInLowerCase(name);
    // Tries every starting position. The name is not padded, so a word listed with a blank needs a
    // real blank in the name.
    for (std::u32string_view rest = decoded; !rest.empty(); rest.remove_prefix(1)) {
        if (std::ranges::any_of(RefusedWords, [&](std::string_view word) { return Spells(rest, word, false); }))
            return true;
    }
    return std::ranges::any_of(RefusedNames, [&](std::string_view word) { return Spells(decoded, word, true); });
}

} // namespace pw::rules
