#pragma once

#include <QRectF>

class QQuickWindow;
class QRawFont;
class QSGTexture;

/// One texture with the distance field of every glyph drawn so far. A single field serves every text size and
/// outline width.
namespace pw::GlyphAtlas {

/// The font size at which text is shaped and fields are made.
constexpr int EmSize = 64;
/// How far a field reaches on each side of a glyph's edge, at `EmSize`: the limit for outlines.
constexpr int Spread = 16;

struct Entry {
    /// Where the field goes, relative to the glyph's origin at `EmSize`. Empty for a blank.
    QRectF Bounds;
    QRectF Texels;
};

/// Makes the field on first use. `font` must be of `EmSize`.
Entry Find(const QRawFont& font, quint32 glyph);

/// Names the window that `Texture` serves; null frees the texture.
void Attach(QQuickWindow* window);
/// Only valid while rendering, and until the next `Find`.
QSGTexture* Texture();

} // namespace pw::GlyphAtlas
