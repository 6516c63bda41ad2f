/*
 * Breaks hole text into statements and reads typed values out of them. Lines are stripped of
 * comments and split into words, then indentation decides which lines continue a statement and
 * which are members of a group. A HoleStatement holds the words not yet taken and a cursor; the
 * value readers take the word at the cursor and throw a HoleFault with the statement's line and
 * keyword when it does not fit. Callers finish with ExpectNothingLeft, which only works because
 * each word read is also erased.
 */
#include "Scripts/Gameplay/Simulation/Holes/HoleText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pw {
namespace {

// The whole text must be one finite number: `12x`, `inf` and an empty text all give none.
std::optional<float> ToNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> ToSeconds(std::string_view text) {
    return text.ends_with('s') ? ToNumber(text.substr(0, text.size() - 1)) : std::nullopt;
}

struct TextLine {
    int Number;
    size_t Indent;
    std::vector<std::string> Words;
};

// Blank and comment lines are dropped but still counted, so the numbers match the file. A tab
// counts as one column of indent, like a space.
std::vector<TextLine> SplitLines(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r";
    std::vector<TextLine> lines;
    for (int number = 1; !text.empty(); ++number) {
        const size_t length = std::min(text.find('\n'), text.size());
        const std::string_view code = text.substr(0, std::min(length, text.find('#')));
        text.remove_prefix(std::min(length + 1, text.size()));

        TextLine line{number, code.find_first_not_of(Blanks), {}};
        for (size_t start = line.Indent; start != std::string_view::npos;) {
            const size_t end = code.find_first_of(Blanks, start);
            // For the last word `end` is npos; the length is then far too large and substr cuts it
            // at the end of the line.
            line.Words.emplace_back(code.substr(start, end - start));
            start = code.find_first_not_of(Blanks, end);
        }
        if (!line.Words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

// A line owns all lines below it that are indented deeper, up to the first that is not. With
// indents 0, 4, 8, 4 under a `group` head, the recursion sees 4, 8, 4 and makes two members, the
// first continued by the line at 8.
std::vector<HoleStatement> GatherStatements(std::span<const TextLine> lines, bool isInGroup) {
    std::vector<HoleStatement> statements;
    while (!lines.empty()) {
        const TextLine& head = lines.front();
        size_t count = 1;
        while (count < lines.size() && lines[count].Indent > head.Indent)
            ++count;
        const auto indented = lines.subspan(1, count - 1);
        lines = lines.subspan(count);

        const bool isGroup = head.Words.front() == "group";
        if (isGroup && isInGroup)
            throw HoleFault{head.Number, "a group cannot hold another group"};

        std::vector<std::string> words(head.Words.begin() + 1, head.Words.end());
        if (!isGroup) {
            for (const TextLine& line : indented)
                words.insert(words.end(), line.Words.begin(), line.Words.end());
        }
        // Continued words take the head's line number, so a fault in them is reported at the head.
        statements.emplace_back(head.Number, head.Words.front(), std::move(words));
        if (isGroup)
            statements.back().Members = GatherStatements(indented, true);
    }
    return statements;
}

} // namespace

std::vector<HoleStatement> SplitHoleText(std::string_view text) {
    return GatherStatements(SplitLines(text), false);
}

HoleStatement::HoleStatement(int line, std::string keyword, std::vector<std::string> words)
    : _line(line), _keyword(std::move(keyword)), _words(std::move(words)) {}

void HoleStatement::Fail(std::string problem) const {
    throw HoleFault{_line, fmt::format("{}: {}", _keyword, problem)};
}

std::string_view HoleStatement::Peek() const {
    return AtEnd() ? std::string_view() : _words[_cursor];
}

bool HoleStatement::NextIsNumber() const {
    return ToNumber(Peek()).has_value();
}

bool HoleStatement::NextIsSeconds() const {
    return ToSeconds(Peek()).has_value();
}

bool HoleStatement::Accept(std::string_view word) {
    if (AtEnd() || Peek() != word)
        return false;
    // The cursor stays put, as the word after the erased one moves into its place.
    _words.erase(_words.begin() + _cursor);
    return true;
}

// Searches from the first word, not from the cursor. When the word is absent the cursor does not
// move.
bool HoleStatement::Find(std::string_view word) {
    const auto found = std::ranges::find(_words, word);
    if (found == _words.end())
        return false;
    _cursor = found - _words.begin();
    return Accept(word);
}

// Searches from the first word too. The tail keeps the line and keyword, so its faults read like
// those of the whole statement; it is empty when none of the words occur.
HoleStatement HoleStatement::SplitAt(std::span<const std::string_view> words) {
    const auto cut = std::ranges::find_first_of(_words, words);
    HoleStatement tail(_line, _keyword, {cut, _words.end()});
    _words.erase(cut, _words.end());
    return tail;
}

void HoleStatement::ExpectNothingLeft() const {
    // Tests the words rather than the cursor, because Find can leave unread words behind it. With
    // the cursor at the end, the first of those is named.
    if (!_words.empty())
        Fail(fmt::format("'{}' is not understood here", AtEnd() ? _words.front() : _words[_cursor]));
}

std::string HoleStatement::Word(std::string_view what) {
    if (AtEnd())
        Fail(fmt::format("{} is missing", what));
    std::string word = std::move(_words[_cursor]);
    _words.erase(_words.begin() + _cursor);
    return word;
}

float HoleStatement::Number(std::string_view what, float min, float max) {
    const std::string word = Word(what);
    const auto number = ToNumber(word);
    if (!number)
        Fail(fmt::format("expected a number for {}, not '{}'", what, word));
    if (*number < min || *number > max)
        Fail(fmt::format("{} must be from {} to {}, not {}", what, min, max, word));
    return *number;
}

// Splits at the first separator, and both sides must be whole numbers within the limit. `1,2,3`
// fails because `2,3` is not a number.
std::pair<float, float> HoleStatement::Pair(std::string_view word, std::string_view separator,
                                            std::string_view what) const {
    if (const size_t at = word.find(separator); at != std::string_view::npos) {
        const auto first = ToNumber(word.substr(0, at));
        const auto second = ToNumber(word.substr(at + separator.size()));
        if (first && second && std::abs(*first) <= Limit && std::abs(*second) <= Limit)
            return {*first, *second};
    }
    Fail(fmt::format("expected {}, not '{}'", what, word));
}

Vec2 HoleStatement::Point() {
    const auto [x, y] = Pair(Word("a point"), ",", "a point such as 40,12");
    return {x, y};
}

std::pair<Vec2, std::optional<float>> HoleStatement::ControlPoint() {
    const std::string word = Word("a point");
    const size_t mark = word.find('!');
    const auto [x, y] = Pair(word.substr(0, mark), ",", "a point such as 40,12");
    if (mark == std::string::npos)
        return {{x, y}, std::nullopt};

    // `40,12!` has nothing after the mark and gives 0, while `40,12!3` gives 3.
    const auto radius = mark + 1 == word.size() ? 0.f : ToNumber(word.substr(mark + 1));
    if (!radius || *radius < 0)
        Fail(fmt::format("expected a corner such as 40,12! or 40,12!3, not '{}'", word));
    return {{x, y}, radius};
}

Vec2 HoleStatement::Size() {
    const auto [width, height] = Pair(Word("a size"), "x", "a size such as 12x4");
    if (width < 1 || height < 1)
        Fail("a size must be at least 1x1");
    return {width, height};
}

std::pair<float, float> HoleStatement::Range() {
    const auto range = Pair(Word("a range"), "..", "a range such as 30..45");
    // `45..30` has a width of -15 and fails here as well.
    if (range.second - range.first < 1)
        Fail("a range must run from left to right and be at least 1 wide");
    return range;
}

float HoleStatement::Seconds(float min) {
    constexpr float Longest = 600;
    const std::string word = Word("a time");
    const auto seconds = ToSeconds(word);
    if (!seconds || *seconds < min || *seconds > Longest)
        Fail(fmt::format("expected a time from {}s to {}s, not '{}'", min, Longest, word));
    return *seconds;
}

float HoleStatement::Direction() {
    constexpr std::pair<std::string_view, float> Named[] = {{"right", 0}, {"up", 90}, {"left", 180}, {"down", 270}};
    for (const auto& [name, degrees] : Named) {
        if (Accept(name))
            return degrees;
    }
    // Checked before Number so that the message can list the names; a missing word ends up here
    // too.
    if (!NextIsNumber())
        Fail("expected a direction: up, down, left, right or degrees");
    return Number("the direction", -360, 360);
}

// Leaves the cursor where the option stood, so reading from the front afterwards needs a Rewind.
float HoleStatement::Option(std::string_view name, float fallback, float min, float max) {
    return Find(name) ? Number(name, min, max) : fallback;
}

} // namespace pw
