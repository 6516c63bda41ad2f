#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace pw {

/// Text with its tags taken out and turned into styles.
struct StyledText {
    struct Span {
        int Start = 0;
        int Length = 0;
        /// Invalid where the label's own colour applies.
        QColor Tint;
        bool IsUnderlined = false;
        /// An index into `Links`, or -1.
        int Link = -1;
    };

    QString Text;
    /// Covers all of `Text`, in order.
    std::vector<Span> Spans;
    std::vector<QString> Links;

    static StyledText Plain(const QString& text);
    /// Reads `<color=#rrggbb>`, `<u>`, `<link=id>`, `<br>` and the entities `&lt;`, `&gt;`, `&quot;` and `&amp;`.
    /// Anything else stays as it is written.
    static StyledText FromMarkup(const QString& markup);
};

} // namespace pw
