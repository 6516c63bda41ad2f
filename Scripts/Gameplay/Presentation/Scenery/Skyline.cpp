/*
 * Reduces a hole's ground and ceiling to one floor and one roof for each column, so that scenery
 * hidden behind them need not be drawn. The constructor fills the columns once and queries merge
 * those in a range. Errors must fall on the side of showing too much, as a gap that is too small
 * would leave holes in the picture.
 */
#include "Scripts/Gameplay/Presentation/Scenery/Skyline.h"

#include "Scripts/Gameplay/Simulation/Holes/Outline.h"

namespace pw {

// One spare column lies on each side: bounds from 0 to 15 give ten columns, from -2 to 18.
Skyline::Skyline(const HoleDefinition& hole)
    : _left(hole.Bounds.Min.X - ColumnWidth), _columns(CeilToInt(hole.Bounds.Width() / ColumnWidth) + 2) {
    // The drawn outline rounds off corners.
    constexpr float Margin = 0.5f;
    const Rect& bounds = hole.Bounds;
    for (const TerrainDefinition& piece : hole.Terrain) {
        if (piece.Group || piece.Kind == TerrainKind::Island)
            continue;
        const bool isGround = piece.Kind == TerrainKind::Ground;

        // The heights between which each column holds some of the outline.
        std::vector<Gap> edges(_columns.size(), {INFINITY, -INFINITY});
        for (size_t edge = 0; edge < piece.Outline.size(); ++edge) {
            const Vec2 from = piece.Position + piece.Outline[edge].Point;
            const Rect extent = Rect{from, from}.Including(piece.Position + EdgeEnd(piece.Outline, edge)).Grown(Margin);
            // Edges beyond the bounds are left out, or the underside of the ground would pull the
            // floor down.
            if (extent.Max.Y < bounds.Min.Y || extent.Min.Y > bounds.Max.Y)
                continue;
            const int last = std::min(ColumnAt(extent.Max.X), int(edges.size()) - 1);
            // An edge counts with its full height in each column it touches, so a slope from 3 to
            // 5 gives a floor of 2.5 throughout.
            for (int i = std::max(ColumnAt(extent.Min.X), 0); i <= last; ++i)
                edges[i] = {std::min(edges[i].Floor, extent.Min.Y), std::max(edges[i].Roof, extent.Max.Y)};
        }

        for (size_t i = 0; i < edges.size(); ++i) {
            const Vec2 root{_left + (float(i) + 0.5f) * ColumnWidth, isGround ? bounds.Min.Y : bounds.Max.Y};
            // The piece hides a column only if it is solid where the column meets the bounds.
            if (!Encloses(piece.Outline, root - piece.Position))
                continue;
            // With no edge in the column the floor is still INFINITY, and the clamp makes it the
            // top of the bounds: all is hidden.
            if (isGround && edges[i].Floor > bounds.Min.Y)
                _columns[i].Floor = std::max(_columns[i].Floor, std::min(edges[i].Floor, bounds.Max.Y));
            if (!isGround && edges[i].Roof < bounds.Max.Y)
                _columns[i].Roof = std::min(_columns[i].Roof, std::max(edges[i].Roof, bounds.Min.Y));
        }
    }
}

Skyline::Gap Skyline::Between(float left, float right) const {
    // Outside the columns nothing is known, so nothing is hidden. An empty skyline ends here too.
    if (ColumnAt(left) < 0 || ColumnAt(right) >= std::ssize(_columns))
        return {};
    Gap gap{INFINITY, -INFINITY};
    // Expects `left` <= `right`. Floors of 3 and 5 merge to 3, the lower one.
    for (int i = ColumnAt(left); i <= ColumnAt(right); ++i)
        gap = {std::min(gap.Floor, _columns[i].Floor), std::max(gap.Roof, _columns[i].Roof)};
    return gap;
}

} // namespace pw
