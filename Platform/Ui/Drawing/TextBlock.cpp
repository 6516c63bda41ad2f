/*
 * Lays out styled text with a `QTextLayout` at one fixed size and reads glyphs, stretches and
 * caret positions back from it. `SetText` comes first, then `Wrap`, which makes the lines, and
 * then `Align`, which moves them by the size that `Wrap` found. Glyphs and stretches point into
 * the block's own spans, so they last only until the next `SetText` or the end of the block.
 */
#include "Platform/Ui/Drawing/TextBlock.h"

#include "Platform/Ui/Drawing/GlyphAtlas.h"
#include "Platform/Ui/Theme.h"

#include <QFontMetricsF>
#include <QGlyphRun>

namespace pw {

namespace {

constexpr float LineHeight = 1.18f * GlyphAtlas::EmSize;

// Made once, at first use; a later change of the theme's typeface does not reach it. Without
// hinting, shapes and advances scale evenly to other sizes.
const QFont& Typeface() {
    static const QFont typeface = [] {
        QFont font = Theme::Typeface();
        font.setPixelSize(GlyphAtlas::EmSize);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }();
    return typeface;
}

/// Capitals stand in the middle of their line, which is where the eye expects centred text.
float Baseline(int line) {
    static const float capHeight = QFontMetricsF(Typeface()).capHeight();
    return (line + 0.5f) * LineHeight + capHeight / 2;
}

} // namespace

void TextBlock::SetText(StyledText text) {
    _text = std::move(text);
    QTextOption options;
    options.setWrapMode(QTextOption::WordWrap);
    options.setUseDesignMetrics(true);
    _layout.setTextOption(options);
    _layout.setCacheEnabled(true);
    _layout.setFont(Typeface());
    // The layout breaks lines at this separator, not at a newline. One character replaces one, so
    // the spans' indices still hold.
    _layout.setText(QString(_text.Text).replace('\n', QChar::LineSeparator));
    // No real width is negative, so the next `Wrap` lays the new text out.
    _wrapWidth = -1;
}

QSizeF TextBlock::Wrap(float width) {
    if (std::exchange(_wrapWidth, width) == width)
        return _size;
    _size = {0, 0};
    _layout.beginLayout();
    for (QTextLine line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        // The width decides where this line ends, and so where the next one starts.
        line.setLineWidth(width);
        _size = {std::max(_size.width(), line.naturalTextWidth()), _size.height() + LineHeight};
    }
    _layout.endLayout();
    return _size;
}

void TextBlock::Align(float alignment) {
    for (int i = 0; i < _layout.lineCount(); ++i) {
        QTextLine line = _layout.lineAt(i);
        // A right-to-left line starts at the far side of the width that it was given.
        const qreal start = line.naturalTextRect().left() - line.x();
        // In a block 300 wide, a centred line of 200 starts at 50. The position is the line's top,
        // hence the ascent taken off the baseline. `start` leaves out any earlier position, so
        // aligning again does not add up.
        line.setPosition({(_size.width() - line.naturalTextWidth()) * alignment - start, Baseline(i) - line.ascent()});
    }
}

std::vector<TextBlock::Glyph> TextBlock::Glyphs() const {
    std::vector<Glyph> glyphs;
    for (const StyledText::Span& span : _text.Spans) {
        // One span can give several runs, for instance where a fallback font steps in or the line
        // changes.
        for (const QGlyphRun& run : _layout.glyphRuns(span.Start, span.Length)) {
            const QList<quint32> indices = run.glyphIndexes();
            const QList<QPointF> origins = run.positions();
            for (int i = 0; i < indices.size(); ++i)
                glyphs.push_back({run.rawFont(), indices[i], origins[i], &span});
        }
    }
    return glyphs;
}

std::vector<TextBlock::Stretch> TextBlock::Stretches() const {
    std::vector<Stretch> stretches;
    for (int i = 0; i < _layout.lineCount(); ++i) {
        const QTextLine line = _layout.lineAt(i);
        for (const StyledText::Span& span : _text.Spans) {
            // A span over characters 5 to 15 on a line that holds 0 to 10 is cut to 5 to 10; one
            // that lies wholly on other lines is skipped.
            const int from = std::max(span.Start, line.textStart());
            const int to = std::min(span.Start + span.Length, line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const QRectF bounds(QPointF(line.cursorToX(from), i * LineHeight),
                                QPointF(line.cursorToX(to), (i + 1) * LineHeight));
            // In right-to-left text the end lies left of the start, and the raw rectangle would
            // have a negative width.
            stretches.push_back({bounds.normalized(), Baseline(i), &span});
        }
    }
    return stretches;
}

float TextBlock::CaretX(int index) const {
    const QTextLine line = _layout.lineForTextPosition(index);
    return line.isValid() ? line.cursorToX(index) : 0;
}

} // namespace pw
