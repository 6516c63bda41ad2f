/*
 * Rasterises outlines into a grid of signed distances and coat depths, and packs the grid into
 * pictures for the shaders. Add first closes the cups, then AddGround merges the distance to the
 * solid ground and AddCoats the depth of each coated edge. Both merge with what the cells already
 * hold, so several outlines can be added in any order before the pictures are encoded. ForCellsOn
 * is the shared way from a rectangle in the world to the cells it touches, and the queries use it
 * as well.
 */
#include "Scripts/Gameplay/Presentation/Terrain/TerrainField.h"

namespace pw {

namespace {

constexpr float CellsPerUnit = 2.5f;
/// The shaders' `NearRange`.
constexpr float FineReach = 2;
/// The radius of a coat's rounded ends: just enough to cover the top face.
constexpr float CoatEnd = 0.95f;

/// Room for the line round a coat, which must lie within the span too.
constexpr float CoatInk = 0.25f;
/// Ends further away than this have no say in a coat's depth.
constexpr float FarEnough = 24;

/// How far a coat reaches from the outline, at these distances from its two ends.
float CoatDepth(Surface surface, float toStart, float toEnd) {
    const float fullest = surface == Surface::Sand ? 2.5f : surface == Surface::Green ? 1.7f : 1.35f;
    const auto swell = [&](float along) { return 1 - std::exp(-0.85f * std::max(along, 0.f) / fullest); };
    // For a green coat 2 units from one end and far from the other, the first swell is 1 - exp(-1)
    // = 0.63, so the depth is 0.95 + 1.7 * 0.63 = 2.02. At an end only CoatEnd is left.
    return CoatEnd + fullest * swell(toStart) * swell(toEnd);
}

// Keeps a cup's first point and drops the rest, so that one straight edge closes the cup. Of A, B,
// C, D, E with B, C and D marked as cup, A, B and E stay. The edge from B to E takes A's surface,
// so a coat runs on across the closed cup.
Outline WithoutCups(const Outline& outline, Vec2 offset) {
    Outline kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        const OutlinePoint& before = outline[(i + outline.size() - 1) % outline.size()];
        if (!outline[i].IsCup || !before.IsCup)
            kept.push_back({outline[i].Point + offset, outline[i].IsCup ? before.Edge : outline[i].Edge});
    }
    return kept;
}

/// How far the surface of `edge` carries on beyond it, going forwards (`step` 1) or backwards (-1).
float RunBeyond(const Outline& outline, size_t edge, int step) {
    float length = 0;
    // The limit also ends the walk on an outline with the same surface all the way round, where no
    // edge would break it.
    for (size_t i = edge; length < FarEnough;) {
        i = (i + outline.size() + step) % outline.size();
        if (outline[i].Edge != outline[edge].Edge)
            break;
        length += Distance(outline[i].Point, EdgeEnd(outline, i));
    }
    return length;
}

uint8_t EncodeDistance(float distance, float reach) {
    // The outline itself lands on 128, and anything beyond `reach` saturates at 0 or 255. At reach
    // 2, a distance of 1 becomes 0.75 * 255 + 0.5, stored as 191.
    return uint8_t(Clamp01(0.5f + distance / (2 * reach)) * 255 + 0.5f);
}

} // namespace

// The counts are rounded up and the cell size is derived from them, so the grid fits the area
// exactly: 10.1 units make 26 cells of about 0.388, not 0.4. The members must stay declared in
// this order, as each is computed from those before it.
TerrainField::TerrainField(const Rect& area)
    : _area(area),
      _width(CeilToInt(area.Width() * CellsPerUnit)),
      _height(CeilToInt(area.Height() * CellsPerUnit)),
      _cellSize(area.Width() / float(_width), area.Height() / float(_height)),
      _cells(size_t(_width) * _height) {}

Vec2 TerrainField::UvOf(Vec2 point) const {
    return {(point.X - _area.Min.X) / _area.Width(), (_area.Max.Y - point.Y) / _area.Height()};
}

template <class Visit>
void TerrainField::ForCellsOn(const Rect& part, Visit visit) const {
    const Vec2 cells{float(_width), float(_height)};
    // Rows count downwards while Y points up, so the first cell comes from the top left corner of
    // the part. Rounding outwards takes in cells that are only partly covered, and clamping drops
    // whatever lies outside the area.
    const Vec2 first = UvOf({part.Min.X, part.Max.Y}) * cells;
    const Vec2 last = UvOf({part.Max.X, part.Min.Y}) * cells;
    const int left = std::max(FloorToInt(first.X), 0), right = std::min(CeilToInt(last.X), _width);
    const int top = std::max(FloorToInt(first.Y), 0), bottom = std::min(CeilToInt(last.Y), _height);
    for (int row = top; row < bottom; ++row) {
        const float y = _area.Max.Y - (float(row) + 0.5f) * _cellSize.Y;
        for (int column = left; column < right; ++column)
            visit(size_t(row) * _width + column, Vec2(_area.Min.X + (float(column) + 0.5f) * _cellSize.X, y));
    }
}

void TerrainField::Add(const Outline& outline, Vec2 offset) {
    const Outline placed = WithoutCups(outline, offset);
    AddGround(placed);
    AddCoats(placed);
}

void TerrainField::AddGround(const Outline& outline) {
    // Starting at the square of Reach caps the result, so cells that no edge comes near need no
    // visit.
    std::vector<float> nearestSquared(_cells.size(), Reach * Reach);
    // Marks the first cell to the right of each crossing of a row; an odd number of them so far is inside.
    std::vector<bool> crossings(_cells.size());
    for (size_t edge = 0; edge < outline.size(); ++edge) {
        const Vec2 from = outline[edge].Point, to = EdgeEnd(outline, edge), run = to - from;
        // Dividing by the squared length makes the dot product below a fraction of the edge. The
        // minimum keeps an edge of no length from dividing by zero.
        const Vec2 perLength = run / std::max(run.LengthSquared(), 1e-12f);
        const Rect extent = Rect{from, from}.Including(to);
        ForCellsOn(extent.Grown(Reach), [&](size_t index, Vec2 point) {
            const Vec2 gap = point - from - run * Clamp01(Dot(point - from, perLength));
            nearestSquared[index] = std::min(nearestSquared[index], gap.LengthSquared());
        });

        // Half a cell wide, so that only column 0 is visited: once for each row that the edge may
        // cross.
        const Rect firstColumn{{_area.Min.X, extent.Min.Y}, {_area.Min.X + _cellSize.X / 2, extent.Max.Y}};
        ForCellsOn(firstColumn, [&](size_t rowStart, Vec2 point) {
            // Counting an end on the row's line as below it lets a corner shared by two edges
            // count properly, once when the outline passes through and twice or not at all when it
            // turns back. Level edges leave here too, so run.Y is not zero below.
            if ((from.Y > point.Y) == (to.Y > point.Y))
                return;
            const float x = from.X + run.X * (point.Y - from.Y) / run.Y;
            // A crossing 2.3 cells right of the first centre marks column 3. One left of the area
            // marks column 0, so that the row starts inside. Flipping lets two crossings in the
            // same gap cancel out.
            if (const int column = std::max(CeilToInt((x - point.X) / _cellSize.X), 0); column < _width)
                crossings[rowStart + column].flip();
        });
    }

    for (size_t rowStart = 0; rowStart < _cells.size(); rowStart += _width) {
        float side = 1;
        for (size_t index = rowStart; index < rowStart + _width; ++index) {
            side = crossings[index] ? -side : side;
            // The minimum forms the union with ground added before: a cell within either outline
            // stays negative.
            _cells[index].Distance = std::min(_cells[index].Distance, side * std::sqrt(nearestSquared[index]));
        }
    }
}

void TerrainField::AddCoats(const Outline& outline) {
    for (size_t edge = 0; edge < outline.size(); ++edge) {
        const Surface surface = outline[edge].Edge;
        if (surface == Surface::Plain)
            continue;
        const Vec2 from = outline[edge].Point, to = EdgeEnd(outline, edge), direction = (to - from).Normalized();
        const float length = Distance(from, to);
        const float before = RunBeyond(outline, edge, -1), after = RunBeyond(outline, edge, 1);
        // Further out the depth would be below -FineReach, which EncodeCoats stores as 0 just like
        // an untouched cell. For green this is 0.95 + 1.7 + 2 = 4.65.
        const float reach = CoatDepth(surface, FarEnough, FarEnough) + FineReach;
        ForCellsOn(Rect{from, from}.Including(to).Grown(reach), [&](size_t index, Vec2 point) {
            const float along = std::clamp(Dot(point - from, direction), 0.f, length);
            // The rounded end lies within the span, so that no more ground looks coated than is.
            const float toStart = before + along - CoatEnd - CoatInk;
            const float toEnd = after + length - along - CoatEnd - CoatInk;
            // The second part is zero in the middle of a span and grows towards its ends, which
            // rounds them off. On the outline 0.25 from an end, toStart is -0.95, so the gap of
            // 0.95 equals CoatEnd and the depth is 0: the coat stops there.
            const float gap = Vec2(Distance(point, from + direction * along), std::min({toStart, toEnd, 0.f})).Length();
            float& depth = surface == Surface::Sand ? _cells[index].Sand : _cells[index].Coat;
            depth = std::max(depth, CoatDepth(surface, toStart, toEnd) - gap);
        });
    }
}

std::pair<float, float> TerrainField::RangeOn(const Rect& part) const {
    // A part that touches no cell returns these as they are, with the least above the greatest.
    float least = Reach, greatest = -Reach;
    ForCellsOn(part, [&](size_t index, Vec2) {
        least = std::min(least, _cells[index].Distance);
        greatest = std::max(greatest, _cells[index].Distance);
    });
    return {least, greatest};
}

bool TerrainField::IsCoatedOn(const Rect& part) const {
    constexpr float LongestDrip = 1.5f;
    bool isCoated = false;
    ForCellsOn(part, [&](size_t index, Vec2) {
        isCoated = isCoated || std::max(_cells[index].Coat, _cells[index].Sand) > -LongestDrip;
    });
    return isCoated;
}

float TerrainField::DistanceAbove(int column, int row, float rise) const {
    // Up means a lower row. A rise of 1 with cells of 0.4 is 2.5 rows, so from row 10 the result
    // lies midway between rows 7 and 8. Beyond the grid the nearest row is used.
    const float place = std::clamp(float(row) - rise / _cellSize.Y, 0.f, float(_height - 1));
    const int upper = int(place), lower = std::min(upper + 1, _height - 1);
    return Lerp(_cells[size_t(upper) * _width + column].Distance, _cells[size_t(lower) * _width + column].Distance,
                place - float(upper));
}

Pixels TerrainField::EncodeShape(float topFace) const {
    Pixels pixels{_width, _height, std::vector<uint8_t>(4 * _cells.size())};
    std::vector<float> lipDepths(_width);
    for (int column = 0; column < _width; ++column) {
        const float x = (float(column) + 0.5f) * _cellSize.X;
        // Varies along the terrain, but stays within 0.78 and 1.82.
        lipDepths[column] = 1 + 0.6f * std::abs(std::sin(x * 1.25f)) + 0.22f * std::sin(x * 0.52f);
    }

    uint8_t* channel = pixels.Rgba.data();
    for (int row = 0; row < _height; ++row) {
        for (int column = 0; column < _width; ++column) {
            const float distance = _cells[size_t(row) * _width + column].Distance;
            float silhouette = distance, lip = -distance;
            // A shift changes the distance by no more than its own length. From 4 units away, a
            // lip of at most 1.82 cannot bring a cell within FineReach, so its byte is saturated
            // either way. The same holds for a top face no higher than 2.
            if (std::abs(distance) < 2 * FineReach) {
                // Looks down through the height of the top face in four steps. Ground at any of
                // them makes the cell part of the silhouette, which raises the outline by that
                // height.
                for (const float share : {0.25f, 0.5f, 0.75f, 1.f})
                    silhouette = std::min(silhouette, DistanceAbove(column, row, -share * topFace));
                // Negative where there is open air at the lip's depth above the cell, so less
                // ground than that covers it.
                lip = -DistanceAbove(column, row, lipDepths[column]);
            }
            *channel++ = EncodeDistance(distance, FineReach);
            *channel++ = EncodeDistance(distance, Reach);
            *channel++ = EncodeDistance(silhouette, FineReach);
            *channel++ = EncodeDistance(lip, FineReach);
        }
    }
    return pixels;
}

Pixels TerrainField::EncodeCoats() const {
    Pixels pixels{_width, _height, std::vector<uint8_t>(4 * _cells.size())};
    for (size_t i = 0; i < _cells.size(); ++i) {
        // Blue and alpha stay 0.
        pixels.Rgba[4 * i] = EncodeDistance(_cells[i].Coat, FineReach);
        pixels.Rgba[4 * i + 1] = EncodeDistance(_cells[i].Sand, FineReach);
    }
    return pixels;
}

} // namespace pw
