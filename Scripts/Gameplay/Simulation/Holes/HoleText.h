#pragma once

#include "Platform/Core/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// A fault in a hole's text. `ParseHole` adds the hole's name.
struct HoleFault {
    /// From 1; 0 when the fault lies in no one line.
    int Line;
    std::string Problem;
};

/// One statement of a hole file. Reading takes words away, so whatever is left at the end was not understood.
/// Every reader throws a `HoleFault` that says what was expected.
class HoleStatement {
public:
    HoleStatement(int line, std::string keyword, std::vector<std::string> words);

    int Line() const { return _line; }
    const std::string& Keyword() const { return _keyword; }
    [[noreturn]] void Fail(std::string problem) const;

    /// The next word; empty at the end.
    std::string_view Peek() const;
    bool AtEnd() const { return _cursor >= _words.size(); }
    bool NextIsPoint() const { return Peek().find(',') != std::string_view::npos; }
    bool NextIsNumber() const;
    bool NextIsSeconds() const;
    /// Takes the next word if it is `word`.
    bool Accept(std::string_view word);
    /// Takes `word` from anywhere in the statement, and reads on from there.
    bool Find(std::string_view word);
    void Rewind() { _cursor = 0; }
    /// Cuts off everything from the first of `words` on.
    HoleStatement SplitAt(std::span<const std::string_view> words);
    void ExpectNothingLeft() const;

    std::string Word(std::string_view what);
    float Number(std::string_view what, float min = -Limit, float max = Limit);
    /// `x,y`
    Vec2 Point();
    /// `x,y`, `x,y!` or `x,y!radius`: the radius is none for a smooth point and 0 for a sharp one.
    std::pair<Vec2, std::optional<float>> ControlPoint();
    /// `12x4`
    Vec2 Size();
    /// `30..45`
    std::pair<float, float> Range();
    /// `1.5s`
    float Seconds(float min);
    /// `up`, `down`, `left`, `right` or degrees.
    float Direction();

    /// The number after `name`, wherever that stands.
    float Option(std::string_view name, float fallback, float min, float max);

    /// The statements indented under a `group`.
    std::vector<HoleStatement> Members;

private:
    static constexpr float Limit = 5000;

    std::pair<float, float> Pair(std::string_view word, std::string_view separator, std::string_view what) const;

    int _line;
    std::string _keyword;
    std::vector<std::string> _words;
    size_t _cursor = 0;
};

/// Drops comments, joins continued lines and gathers each group's members.
std::vector<HoleStatement> SplitHoleText(std::string_view text);

} // namespace pw
