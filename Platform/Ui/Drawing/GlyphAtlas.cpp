/*
 * Turns glyph outlines into distance fields, packs them in rows into one image and uploads that as
 * a texture. Find looks a glyph up and, the first time, has Add reserve a cell and draw the field
 * into it. Drawing only marks the image as stale; Texture uploads it when next asked, so many new
 * glyphs cost one upload. All of it works on one shared atlas, and a window must be attached
 * before Texture is called.
 */
#include "Platform/Ui/Drawing/GlyphAtlas.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRawFont>
#include <QSGTexture>
#include <QVector2D>

#include <map>

namespace pw::GlyphAtlas {

namespace {

constexpr int Width = 1024;
constexpr int FirstHeight = 512;
constexpr int GreatestHeight = 8192;

struct Atlas {
    QImage Fields;
    std::map<std::pair<QString, quint32>, Entry> Entries;
    QPoint Cursor;
    int RowHeight = 0;
    QQuickWindow* Window = nullptr;
    std::unique_ptr<QSGTexture> Uploaded;
    bool IsStale = true;
} atlas;

/// Fields can be made before there is a window to show them.
void EnsureFields() {
    if (atlas.Fields.isNull()) {
        atlas.Fields = QImage(Width, FirstHeight, QImage::Format_Alpha8);
        atlas.Fields.fill(0);
    }
}

// Fills rows from left to right: at x 1000 a cell 40 wide no longer fits in 1024 and starts the
// next row. Returns nothing if the cell is wider than the atlas or would pass its greatest height.
std::optional<QRect> Reserve(QSize size) {
    EnsureFields();
    if (atlas.Cursor.x() + size.width() > Width) {
        atlas.Cursor = {0, atlas.Cursor.y() + atlas.RowHeight};
        atlas.RowHeight = 0;
    }
    const QRect cell(atlas.Cursor, size);
    if (cell.right() >= Width || cell.bottom() >= GreatestHeight)
        return {};
    // Doubling from 512 reaches the greatest height exactly. The copy keeps the fields where they
    // are, so entries already handed out stay right, and its new rows are zero.
    while (cell.bottom() >= atlas.Fields.height())
        atlas.Fields = atlas.Fields.copy(0, 0, Width, atlas.Fields.height() * 2);
    // Leaves a texel free between cells, so that filtering at one's edge does not pick up its
    // neighbour.
    atlas.Cursor.rx() += size.width() + 1;
    atlas.RowHeight = std::max(atlas.RowHeight, size.height() + 1);
    return cell;
}

/// The squared distance from each texel's centre to the nearest edge of `outline`, as far as the spread reaches.
std::vector<float> SquaredDistances(const QPainterPath& outline, QSize size) {
    // Curves are split into lines at four times the size and scaled back, which makes the lines
    // follow them more closely.
    constexpr float detail = 4;
    std::vector<float> nearest(size.width() * size.height(), Spread * Spread);
    for (const QPolygonF& loop : outline.toSubpathPolygons(QTransform::fromScale(detail, detail))) {
        for (int i = 0; i + 1 < loop.size(); ++i) {
            const QVector2D from(loop[i] / detail), along((loop[i + 1] - loop[i]) / detail);
            // The lower limit is for segments without length, whose `t` then comes out as 0: the
            // distance to their one point.
            const float inverseLength = 1 / std::max(along.lengthSquared(), 1e-9f);
            // Texels further than the spread from the segment could not improve on the starting
            // value, so they are skipped.
            const QRect reach = QRectF(from.toPointF(), (from + along).toPointF())
                                    .normalized()
                                    .adjusted(-Spread, -Spread, Spread, Spread)
                                    .toAlignedRect() &
                                QRect({}, size);
            for (int y = reach.top(); y <= reach.bottom(); ++y) {
                for (int x = reach.left(); x <= reach.right(); ++x) {
                    const QVector2D offset = QVector2D(x + 0.5f, y + 0.5f) - from;
                    const float t = std::clamp(QVector2D::dotProduct(offset, along) * inverseLength, 0.f, 1.f);
                    float& best = nearest[y * size.width() + x];
                    best = std::min(best, (offset - along * t).lengthSquared());
                }
            }
        }
    }
    return nearest;
}

void DrawField(const QPainterPath& outline, const QRect& cell) {
    QImage inside(cell.size(), QImage::Format_Alpha8);
    inside.fill(0);
    QPainter painter(&inside);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, Qt::black);
    painter.end();

    const std::vector<float> distances = SquaredDistances(outline, cell.size());
    for (int y = 0; y < cell.height(); ++y) {
        const uchar* cover = inside.constScanLine(y);
        uchar* field = atlas.Fields.scanLine(cell.y() + y) + cell.x();
        for (int x = 0; x < cell.width(); ++x) {
            // Positive inside the glyph, where at least about half the texel is covered, and
            // negative outside.
            const float distance = std::sqrt(distances[y * cell.width() + x]) * (cover[x] > 127 ? 1 : -1);
            // The edge falls at the middle of the range, 16 inside at 255 and 16 outside at 0; 8
            // inside gives 0.75, stored as 191.
            field[x] = qRound(255 * (0.5f + distance / (2 * Spread)));
        }
    }
    atlas.IsStale = true;
}

Entry Add(const QPainterPath& outline) {
    if (outline.isEmpty())
        return {};
    const QRect bounds = outline.boundingRect().toAlignedRect().adjusted(-Spread, -Spread, Spread, Spread);
    const auto cell = Reserve(bounds.size());
    if (!cell)
        return {};
    DrawField(outline.translated(-bounds.topLeft()), *cell);
    return {bounds, *cell};
}

} // namespace

Entry Find(const QRawFont& font, quint32 glyph) {
    // An empty result is kept as well, so a blank, or a glyph that found no room, is not tried
    // again.
    const auto [entry, isNew] = atlas.Entries.try_emplace({font.familyName(), glyph});
    if (isNew)
        entry->second = Add(font.pathForGlyph(glyph));
    return entry->second;
}

void Attach(QQuickWindow* window) {
    EnsureFields();
    atlas.Window = window;
    // A texture belongs to the window that made it, so the old one goes and the kept image is
    // uploaded anew for the next.
    atlas.Uploaded.reset();
    atlas.IsStale = true;
}

QSGTexture* Texture() {
    if (std::exchange(atlas.IsStale, false))
        atlas.Uploaded.reset(atlas.Window->createTextureFromImage(atlas.Fields));
    return atlas.Uploaded.get();
}

} // namespace pw::GlyphAtlas
