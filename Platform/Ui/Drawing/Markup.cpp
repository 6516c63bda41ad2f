/*
 * Splits marked-up text at its tags. `style` holds what is in force at the current point; each
 * piece between tags is appended with a copy of it as a span, and the tag then changes it for what
 * follows. Entities are replaced only after the split, so an escaped tag shows as text.
 */
#include "Platform/Ui/Drawing/Markup.h"

#include <QRegularExpression>

namespace pw {

StyledText StyledText::Plain(const QString& text) {
    return {.Text = text, .Spans = {{.Length = int(text.size())}}};
}

StyledText StyledText::FromMarkup(const QString& markup) {
    static const QRegularExpression tags(R"re(<(/?)(color|u|link|br)(?:="?([^">]*)"?)?>)re");

    StyledText styled;
    Span style;
    std::vector<QColor> outerTints;
    const auto append = [&](QString text) {
        // The ampersand comes last, or `&amp;lt;` would turn into `<` instead of `&lt;`.
        text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
        style.Start = int(styled.Text.size());
        style.Length = int(text.size());
        if (style.Length > 0)
            styled.Spans.push_back(style);
        styled.Text += text;
    };

    qsizetype done = 0;
    for (const QRegularExpressionMatch& tag : tags.globalMatch(markup)) {
        append(markup.mid(done, tag.capturedStart() - done));
        done = tag.capturedEnd();

        const bool opens = tag.capturedLength(1) == 0;
        const QString name = tag.captured(2);
        if (name == "br") {
            append("\n");
        } else if (name == "u") {
            style.IsUnderlined = opens;
        } else if (name == "link") {
            // Taken before the target is pushed, so the first link gets index 0.
            style.Link = opens ? int(styled.Links.size()) : -1;
            if (opens)
                styled.Links.push_back(tag.captured(3));
        } else if (opens) {
            // Saves the colour outside, so that closing an inner tag brings it back. A closing tag
            // with none open changes nothing.
            outerTints.push_back(std::exchange(style.Tint, QColor(tag.captured(3))));
        } else if (!outerTints.empty()) {
            style.Tint = outerTints.back();
            outerTints.pop_back();
        }
    }
    append(markup.mid(done));
    return styled;
}

} // namespace pw
