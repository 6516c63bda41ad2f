/*
 * Turns a hole as it was read into a finished definition by working out whatever depends on the
 * shape of its terrain. `Layout` takes over the draft and edits the definition inside it step by
 * step, keeping outlines in the hole's space until the last step moves each piece into its own.
 * Cups, painted spans and the tee find their place by looking down for a floor, which relies on
 * outlines that are closed and counter-clockwise. Points that must stay in bounds or in the open
 * are gathered as claims and checked together near the end. A step that cannot go on throws a
 * `HoleFault` with the line to blame, or 0 when there is none.
 */
#include "Scripts/Gameplay/Simulation/Holes/HoleDraft.h"

#include "Scripts/Gameplay/Simulation/Holes/HoleText.h"
#include "Scripts/Gameplay/Simulation/Holes/Outline.h"
#include "Scripts/Gameplay/Simulation/Holes/TerrainMask.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pw {
namespace {

constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr Vec2 SmallestHole{70, 30};
constexpr Vec2 LargestHole{1000, 600};
/// How far grounds, ceilings and open water run on past the bounds: more than the camera ever shows.
constexpr float Skirt = 70;

// Inside out, so that the first point added becomes both corners. While it is still empty, its
// infinities also make the comparisons in `SettleBounds` come out false, as for a hole without a
// ceiling.
constexpr Rect Nothing{Vec2::All(Infinity), Vec2::All(-Infinity)};

void Add(Rect& extent, Vec2 point) {
    extent = extent.Including(point);
}

// `Piece` stays good because the layout adds and removes no terrain. `Edge` is good only until the
// outline of that piece is next edited, so look the floor up again after painting or carving.
struct Floor : FloorPoint {
    TerrainDefinition* Piece;
};

class Layout {
public:
    explicit Layout(HoleDraft draft) : _draft(std::move(draft)), _hole(_draft.Hole) {}

    // The order matters. Bounds come before closing, which adds points far outside them. Greens
    // come before spans, so that a span painted over a green wins. Pools come before cups and the
    // tee, whose claims are tested against the water. The tee comes after the cups, because it
    // looks at the first cup and at the painted floor.
    HoleDefinition Run() {
        CheckCounts();
        SettleBounds();
        for (TerrainDefinition& piece : _hole.Terrain)
            Close(piece);
        CheckOutlines();

        // False sorts before true, so the real cup lands at the front, where `Seat` expects it;
        // ghosts keep the order of the file.
        std::ranges::stable_sort(_draft.Cups, {}, &HoleDraft::Cup::IsGhost);
        for (const auto& cup : _draft.Cups)
            Paint(cup, cup.GreenLeft, cup.GreenRight, Surface::Green, 0.8f);
        // A slope limit of 20 lets a span cover steep banks, where a green with its 0.8 keeps to
        // gentler floor.
        for (const auto& span : _draft.Spans)
            Paint(span, span.HalfWidth, span.HalfWidth, span.Kind, 20);
        for (const auto& pool : _draft.Pools)
            Fill(pool);
        for (const auto& cup : _draft.Cups)
            Carve(cup);
        Seat(_draft.Tees.front());
        CheckClaims();

        // This must come last: every step above compares outlines with points in the hole's space.
        for (TerrainDefinition& piece : _hole.Terrain)
            Centre(piece);
        // The result is moved out of the draft, so `Run` works once for each `Layout`.
        return std::move(_hole);
    }

private:
    void CheckCounts() const {
        if (_draft.Tees.size() != 1)
            throw HoleFault{_draft.Tees.empty() ? 0 : _draft.Tees[1].Line, "a hole needs exactly one tee"};
        if (std::ranges::count(_draft.Cups, false, &HoleDraft::Cup::IsGhost) != 1)
            throw HoleFault{_draft.Cups.empty() ? 0 : _draft.Cups.back().Line, "a hole needs exactly one cup"};
        if (_hole.Terrain.empty())
            throw HoleFault{0, "a hole needs a ground or an island"};
    }

    /// The walls stand where the ground ends, or well clear of whatever lies beyond it.
    void SettleBounds() {
        // `all` holds terrain and claims, `shell` the grounds and ceilings, `roof` the ceilings
        // alone and `underRoof` the rest of the terrain.
        Rect all = Nothing, shell = Nothing, roof = Nothing, underRoof = Nothing;
        for (const TerrainDefinition& piece : _hole.Terrain) {
            for (const OutlinePoint& point : piece.Outline) {
                Add(all, point.Point);
                Add(piece.Kind == TerrainKind::Ceiling ? roof : underRoof, point.Point);
                if (piece.Kind != TerrainKind::Island)
                    Add(shell, point.Point);
            }
        }
        // Only the claims of nodes read from the file are here yet. Those that pools, cups and the
        // tee add later do not widen the bounds; they are merely checked against them.
        for (const auto& claim : _draft.Claims)
            Add(all, claim.Point);

        constexpr float Sides = 25, Pit = 14, Sky = 40, Rock = 10;
        const bool isRoofed = roof.Min.X <= all.Min.X && roof.Max.X >= all.Max.X;
        // With a ground from x = 0 to 200 and an island reaching x = 210, the left wall stands at
        // 0, flush with the ground's end, and the right one at 210 + 25 = 235.
        const float left = shell.Min.X <= all.Min.X ? all.Min.X : all.Min.X - Sides;
        const float right = shell.Max.X >= all.Max.X ? all.Max.X : all.Max.X + Sides;
        // Without a full roof, terrain that peaks at 20 gives a top of 20 + 40 = 60. A ceiling
        // that spans the whole width drops the sky term, so one that peaks at 50 also gives 50 +
        // 10 = 60.
        const float top = std::max(all.Max.Y + Rock, isRoofed ? -Infinity : underRoof.Max.Y + Sky);
        _hole.Bounds.Min = {_draft.Left.value_or(left), _draft.Bottom.value_or(all.Min.Y - Pit)};
        _hole.Bounds.Max = {_draft.Right.value_or(right), _draft.Top.value_or(top)};

        // This tests bounds set by the file as well, so sides given the wrong way round fail here
        // with a negative size.
        const Vec2 size = _hole.Bounds.Size();
        if (size.X < SmallestHole.X || size.Y < SmallestHole.Y || size.X > LargestHole.X || size.Y > LargestHole.Y) {
            throw HoleFault{0, fmt::format("the bounds are {:g}x{:g}, but must be from {:g}x{:g} to {:g}x{:g}", size.X,
                                           size.Y, SmallestHole.X, SmallestHole.Y, LargestHole.X, LargestHole.Y)};
        }
    }

    // Adds the unseen sides to a ground or ceiling that runs from left to right. An end that
    // reaches a wall is first carried on level; one that stops short drops or rises straight from
    // where it is. With bounds from x = 0 to 200 and a bottom of -4, a ground from 0,10 to 200,12
    // gains -70,10 in front, then 270,12, 270,-74 and -70,-74 behind.
    void Close(TerrainDefinition& piece) const {
        Outline& outline = piece.Outline;
        if (piece.Kind != TerrainKind::Island) {
            if (const Vec2 first = outline.front().Point; first.X <= _hole.Bounds.Min.X)
                outline.insert(outline.begin(), {{first.X - Skirt, first.Y}});
            if (const Vec2 last = outline.back().Point; last.X >= _hole.Bounds.Max.X)
                outline.push_back({{last.X + Skirt, last.Y}});

            const float far =
                piece.Kind == TerrainKind::Ground ? _hole.Bounds.Min.Y - Skirt : _hole.Bounds.Max.Y + Skirt;
            outline.push_back({{outline.back().Point.X, far}});
            outline.push_back({{outline.front().Point.X, far}});
        }
        // A ground closed this way comes out clockwise and a ceiling counter-clockwise. Floors and
        // outward normals depend on the direction, so the former is turned round.
        if (SignedArea(outline) < 0)
            Reverse(outline);
    }

    void CheckOutlines() const {
        for (size_t i = 0; i < _hole.Terrain.size(); ++i) {
            const Outline& outline = _hole.Terrain[i].Outline;
            // Crossings are looked for first, because the lobes of a figure of eight can cancel
            // out or add up to an area that means nothing.
            if (const auto crossing = FindSelfCrossing(outline)) {
                throw HoleFault{_draft.TerrainLines[i],
                                fmt::format("the outline crosses itself near {:.0f},{:.0f}", crossing->X, crossing->Y)};
            }
            if (SignedArea(outline) < 0.5f)
                throw HoleFault{_draft.TerrainLines[i], "the outline encloses nothing"};
        }
    }

    // Finds the first floor met on the way down from `from`, among the pieces that `accepts` lets
    // through: each offers its own nearest floor, and the highest of these wins. At equal heights
    // the piece that comes earlier in the file is kept.
    template <class Filter>
    std::optional<Floor> HighestFloor(Vec2 from, Filter accepts) {
        std::optional<Floor> highest;
        for (TerrainDefinition& piece : _hole.Terrain) {
            const auto floor = accepts(piece) ? FloorBelow(piece.Outline, from) : std::nullopt;
            if (floor && (!highest || floor->Point.Y > highest->Point.Y))
                highest = Floor{*floor, &piece};
        }
        return highest;
    }

    // With a ground at height 10 and an island's top at 30, both at x = 50, a spot without a
    // height lands on the ground at 10. One below 40 lands on the island, and one below 20 on the
    // ground again.
    Floor FindFloor(const FloorSpot& spot) {
        const Vec2 from{spot.X, spot.Below.value_or(_hole.Bounds.Max.Y)};
        std::optional<Floor> floor;
        if (!spot.Below)
            floor = HighestFloor(from, [](const auto& piece) { return piece.Kind == TerrainKind::Ground; });
        if (!floor)
            floor = HighestFloor(from, [](const auto&) { return true; });
        if (!floor)
            throw HoleFault{spot.Line, fmt::format("there is no floor at x = {:g}", spot.X)};
        return *floor;
    }

    void Paint(const FloorSpot& spot, float left, float right, Surface surface, float maxSlope) {
        const Floor floor = FindFloor(spot);
        Outline& outline = floor.Piece->Outline;
        // The outline is cut at both ends of the span and turned so that the span's edges come
        // first: edges 0 to `count` - 1, running from right to left.
        const size_t count = IsolateFloor(outline, floor.Edge, spot.X - left, spot.X + right, maxSlope);
        for (size_t i = 0; i < count; ++i)
            outline[i].Edge = surface;
    }

    // Swaps a level stretch of floor for a notch. On a floor at height 10 with the cup at x = 100,
    // the lips are at 98.4 and 101.6. The new points run 101.6,10, then 101.6,8.1, then 101.1,7.6,
    // then 98.9,7.6, then 98.4,8.1, and the left lip that is already there closes the last wall.
    void Carve(const HoleDraft::Cup& cup) {
        constexpr float Half = CupDefinition::Width / 2, Bevel = 0.5f, MaxSlope = 0.3f;
        const Floor floor = FindFloor(cup);
        Outline& outline = floor.Piece->Outline;
        const size_t count = IsolateFloor(outline, floor.Edge, cup.X - Half, cup.X + Half, MaxSlope);
        const Vec2 right = outline[0].Point, left = outline[count].Point;
        // A steep edge or the end of the floor cuts the stretch short; a quarter of a unit is
        // forgiven.
        if (right.X - left.X < CupDefinition::Width - 0.25f)
            throw HoleFault{cup.Line,
                            fmt::format("a cup needs {:g} units of nearly level floor", CupDefinition::Width)};
        if (std::any_of(outline.begin(), outline.begin() + count,
                        [](const OutlinePoint& point) { return point.IsCup; }))
            throw HoleFault{cup.Line, "two cups overlap"};

        const Vec2 mouth = (left + right) / 2;
        const float bottom = mouth.Y - CupDefinition::Depth;
        Outline notch;
        for (const Vec2 point : {right, Vec2{right.X, bottom + Bevel}, Vec2{right.X - Bevel, bottom},
                                 Vec2{left.X + Bevel, bottom}, Vec2{left.X, bottom + Bevel}})
            notch.push_back({point, Surface::Green, true});
        // Tested while the terrain is still whole, half a unit under both bottom corners, so that
        // the cup does not break through a thin island or a sloping underside.
        if (!Encloses(outline, {left.X, bottom - 0.5f}) || !Encloses(outline, {right.X, bottom - 0.5f}))
            throw HoleFault{cup.Line, fmt::format("a cup needs terrain {:g} units thick", CupDefinition::Depth + 0.6f)};
        // The point at `count` is kept, since it is the left lip and its edge belongs to the floor
        // beyond the cup.
        outline.erase(outline.begin(), outline.begin() + count);
        outline.insert(outline.begin(), notch.begin(), notch.end());

        _hole.Cups.push_back({{mouth, floor.Piece->Group}, cup.IsGhost});
        // The claim is one unit above the mouth, which catches another piece that covers the cup.
        ClaimDryAir(cup.Line, "the cup", mouth + Vec2{0, 1});
    }

    void Seat(const HoleDraft::Tee& tee) {
        const Floor floor = FindFloor(tee);
        const Outline& outline = floor.Piece->Outline;
        if (floor.Piece->Group)
            throw HoleFault{tee.Line, "the tee cannot stand on moving terrain"};
        // The limit of 0.9 allows a slope of about 26 degrees.
        if (OutwardNormal(outline, floor.Edge).Y < 0.9f)
            throw HoleFault{tee.Line, "the tee needs nearly level floor"};
        // Looks under the bird and a little to each side. Cup edges are painted green, so this
        // also keeps the tee away from a cup. A side that hangs over a drop without floor is let
        // pass.
        for (const float side : {-1.5f, 0.f, 1.5f}) {
            const auto near = FloorBelow(outline, floor.Point + Vec2{side, 1});
            if (near && outline[near->Edge].Edge != Surface::Plain)
                throw HoleFault{tee.Line, "the tee must stand on plain floor, clear of any green or hazard"};
        }

        _hole.Tee.Position = floor.Point + Vec2{0, TeeDefinition::Height};
        _hole.Tee.FacesLeft = tee.FacesLeft.value_or(_hole.Cups.front().Position.X < tee.X);
        ClaimDryAir(tee.Line, "the tee", _hole.Tee.Position);
    }

    /// A pool on an island is held by that island; any other by the grounds, so that islands may stand in it.
    void Fill(const HoleDraft::Pool& pool) {
        _draft.Claims.push_back({pool.Line, "the water's surface", pool.Level, true});
        // Moving pieces cannot hold water, so they are passed over in the search for the bed.
        const auto bed = HighestFloor(pool.Level, [](const auto& piece) { return !piece.Group; });
        const bool isOnIsland = bed && bed->Piece->Kind == TerrainKind::Island;
        const auto holdsWater = [&](const TerrainDefinition& piece) {
            return isOnIsland ? &piece == bed->Piece : piece.Kind == TerrainKind::Ground;
        };

        const float level = pool.Level.Y;
        float left = -Infinity, right = Infinity;
        for (const TerrainDefinition& piece : _hole.Terrain) {
            for (size_t i = 0; holdsWater(piece) && i < piece.Outline.size(); ++i) {
                const Vec2 from = piece.Outline[i].Point, to = EdgeEnd(piece.Outline, i);
                // A point exactly at the level counts as below it, so a corner that touches the
                // surface is not counted twice, and the division below cannot be by zero.
                if ((from.Y > level) == (to.Y > level))
                    continue;
                // For a level of 5, an edge from 10,8 to 14,4 meets the surface at x = 10 + 4 *
                // 0.75 = 13. The nearest such crossing on each side of the pool's point becomes
                // its shore.
                const float x = from.X + (to.X - from.X) * (level - from.Y) / (to.Y - from.Y);
                if (x < pool.Level.X)
                    left = std::max(left, x);
                else
                    right = std::min(right, x);
            }
        }
        if (isOnIsland && std::isinf(right - left))
            throw HoleFault{pool.Line, "the water spills off the island below it"};
        // Between grounds that leave a side open, the water runs on out of view instead of to
        // infinity.
        left = std::max(left, _hole.Bounds.Min.X - Skirt);
        right = std::min(right, _hole.Bounds.Max.X + Skirt);

        float bottom = level - 1;
        // Probes the bed every half unit for its deepest point, starting from a depth of at least
        // 1. Where a gap in the grounds has no floor, the water reaches down past the bottom of
        // the hole.
        for (float x = left + 0.25f; x < right; x += 0.5f) {
            const auto floor = HighestFloor({x, level}, holdsWater);
            bottom = std::min(bottom, floor ? floor->Point.Y : _hole.Bounds.Min.Y - Skirt);
        }

        constexpr float Overlap = 0.5f;
        // Shores at 13 and 27, a level of 5 and a bed at 2 give a box of 15 by 3.5 standing at
        // 20,1.5, whose top is again at 5.
        const Vec2 size{right - left + 2 * Overlap, level - bottom + Overlap};
        _hole.Waters.push_back({{Vec2{(left + right) / 2, bottom - Overlap}}, size, pool.Tint});
    }

    void ClaimDryAir(int line, const std::string& what, Vec2 point) {
        for (const WaterDefinition& water : _hole.Waters) {
            const Vec2 local = point - water.Position;
            // The extra unit matches the height of the points claimed above a floor, so a cup
            // whose mouth lies lower than the surface is refused although its claim is above the
            // water.
            if (std::abs(local.X) < water.Size.X / 2 && local.Y > 0 && local.Y < water.Size.Y + 1)
                throw HoleFault{line, what + " is under water"};
        }
        _draft.Claims.push_back({line, what, point, true});
    }

    void CheckClaims() const {
        for (const auto& [line, what, point, needsAir] : _draft.Claims) {
            if (!_hole.Bounds.Contains(point))
                throw HoleFault{line, what + " is out of bounds"};
            for (size_t i = 0; needsAir && i < _hole.Terrain.size(); ++i) {
                // Moving terrain is left out, as where it stands now says little about where it
                // will be.
                if (!_hole.Terrain[i].Group && Encloses(_hole.Terrain[i].Outline, point))
                    throw HoleFault{
                        line, fmt::format("{} is buried in the terrain of line {}", what, _draft.TerrainLines[i])};
            }
        }
    }

    /// Gives the piece its own space, with the origin in the middle of its mask.
    void Centre(TerrainDefinition& piece) const {
        // What lies beyond the walls needs no mask, so points are clamped to the bounds for
        // measuring, though not in the outline itself. A moving piece may carry hidden parts into
        // view and so keeps a margin.
        const auto [min, max] = _hole.Bounds.Grown(piece.Group ? Skirt : 0);
        Rect extent = Nothing;
        for (const OutlinePoint& point : piece.Outline)
            Add(extent, {std::clamp(point.Point.X, min.X, max.X), std::clamp(point.Point.Y, min.Y, max.Y)});

        const Vec2 middle = extent.Center(), half = extent.Size() / 2;
        // The spare unit makes up for rounding the position, which can shift the middle by half a
        // unit: an extent from 0 to 201 is centred on 101, not 100.5.
        constexpr float Room = TerrainMask::PaintDepth + 1;
        piece.Position = {std::round(middle.X), std::round(middle.Y)};
        piece.Size = {2 * std::ceil(half.X + Room), 2 * std::ceil(half.Y + Room)};
        for (OutlinePoint& point : piece.Outline)
            point.Point -= piece.Position;
    }

    HoleDraft _draft;
    // Refers into this object's own draft, so a copied `Layout` would go on editing the one it
    // came from.
    HoleDefinition& _hole;
};

} // namespace

HoleDefinition LayOutHole(HoleDraft draft) {
    return Layout(std::move(draft)).Run();
}

} // namespace pw
