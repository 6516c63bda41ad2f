#pragma once

#include "Platform/Ui/Drawing/Markup.h"

#include <QRawFont>
#include <QRectF>
#include <QTextLayout>

namespace pw {

/// Shaped and wrapped text. Everything is measured at `GlyphAtlas::EmSize`, y down from the block's top left, so one
/// block serves any font size.
class TextBlock {
public:
    struct Glyph {
        QRawFont Font;
        quint32 Index;
        QPointF Origin;
        const StyledText::Span* Style;
    };
    /// The part of a span that lies on one line.
    struct Stretch {
        QRectF Bounds;
        float Baseline;
        const StyledText::Span* Style;
    };

    void SetText(StyledText text);
    const StyledText& Text() const { return _text; }

    /// Breaks lines at `width`, and returns the size of the result. A word that is too long sticks out.
    QSizeF Wrap(float width);
    /// Lines up the wrapped lines with each other: 0 left, 0.5 centred, 1 right.
    void Align(float alignment);

    std::vector<Glyph> Glyphs() const;
    std::vector<Stretch> Stretches() const;
    /// The left edge of the character at `index`.
    float CaretX(int index) const;

private:
    StyledText _text;
    QTextLayout _layout;
    float _wrapWidth = -1;
    QSizeF _size;
};

} // namespace pw
