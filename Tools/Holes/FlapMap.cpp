/*
 * Lays a grid of square cells over a hole's bounds and spreads flap costs outward from the cup by
 * Dijkstra's algorithm. The constructor first surveys the blocked cells and the fields' currents,
 * which the spreading then reads. FlapsLeft only looks up the finished grid.
 */
#include "Tools/Holes/FlapMap.h"

#include "Scripts/Gameplay/Simulation/Holes/Outline.h"

#include <queue>

namespace pw::holes {
namespace {

constexpr float CellSize = 2;
constexpr float FlapsPerUnitUp = 1 / 6.5f;
constexpr float FlapsPerUnitLevel = 1 / 20.0f;
constexpr float FlapsPerUnitGliding = 1 / 150.0f;

/// `step` is in cells.
float CostOf(Vec2 step, Vec2 current) {
    // Falling, or moving within about 53 degrees of the current, costs next to nothing: a step of
    // (0, -1) costs 2 / 150, about 0.013 flaps.
    if (Dot(step.Normalized(), current) > 0.6f || step.Y < 0)
        return FlapsPerUnitGliding * CellSize * step.Length();
    // A climb pays only a fifth for its sideways part: (1, 1) costs about 0.33 and (1, 0) costs
    // 0.1.
    return (step.Y * FlapsPerUnitUp + std::abs(step.X) * FlapsPerUnitLevel * (step.Y > 0 ? 0.2f : 1)) * CellSize;
}

Vec2 InFrontOf(const PortalDefinition& portal) {
    return Affine::From(portal.Position, portal.Angle).Point({3, 0});
}

bool IsDeadlyOrSolid(const HoleDefinition& hole, Vec2 point) {
    const auto holdsPoint = [&](const TerrainDefinition& piece) {
        return !piece.Group && Encloses(piece.Outline, point - piece.Position);
    };
    const auto drowns = [&](const WaterDefinition& water) {
        // The water's position is the middle of its bottom edge, so the centre lies half its
        // height above.
        return !water.Group && Rect::Around(water.Position + Vec2(0, water.Size.Y / 2), water.Size).Contains(point);
    };
    const auto cuts = [&](const SawDefinition& saw) {
        return !saw.Group && Distance(saw.Position, point) < saw.Radius;
    };
    return std::ranges::any_of(hole.Terrain, holdsPoint) || std::ranges::any_of(hole.Waters, drowns) ||
           std::ranges::any_of(hole.Saws, cuts);
}

} // namespace

FlapMap::FlapMap(const HoleDefinition& hole, Vec2 cup)
    : _bounds(hole.Bounds),
      _columns(CeilToInt(_bounds.Width() / CellSize)),
      _rows(CeilToInt(_bounds.Height() / CellSize)),
      _cells(_columns * _rows) {
    Survey(hole);
    SpreadFrom(cup + Vec2(0, CellSize), hole);
}

int FlapMap::IndexAt(Vec2 position) const {
    const Vec2 cell = (position - _bounds.Min) / CellSize;
    // Cells lie row after row. A position outside the bounds counts as the nearest edge cell, so
    // the index stays valid.
    return std::clamp(FloorToInt(cell.Y), 0, _rows - 1) * _columns + std::clamp(FloorToInt(cell.X), 0, _columns - 1);
}

Vec2 FlapMap::CentreOf(int index) const {
    return _bounds.Min + Vec2(index % _columns + 0.5f, index / _columns + 0.5f) * CellSize;
}

void FlapMap::Survey(const HoleDefinition& hole) {
    for (int index = 0; index < std::ssize(_cells); ++index) {
        const Vec2 point = CentreOf(index);
        _cells[index].IsBlocked = IsDeadlyOrSolid(hole, point);
        for (const GravityFieldDefinition& field : hole.GravityFields) {
            const Affine space = Affine::From(field.Position, field.Angle);
            if (Rect::Around({}, {field.Size.Y, field.Size.X}).Contains(space.Inverse().Point(point)))
                _cells[index].Current = space.XAxis;
        }
    }
}

void FlapMap::SpreadFrom(Vec2 cup, const HoleDefinition& hole) {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    // A blocked cell gets a value, for a bird that rests on its edge, but passes none on.
    const auto reach = [&](Vec2 place, float flaps) {
        Cell& cell = _cells[IndexAt(place)];
        // Equal costs stop here too, so that a cell does not queue itself again through the step
        // (0, 0).
        if (flaps >= cell.FlapsLeft)
            return;
        cell.FlapsLeft = flaps;
        if (!cell.IsBlocked)
            frontier.emplace(flaps, IndexAt(place));
    };

    reach(cup, 0);
    while (!frontier.empty()) {
        const auto [flaps, index] = frontier.top();
        frontier.pop();
        // An entry stays in the queue when its cell is reached more cheaply later, and is passed
        // over here.
        if (flaps > _cells[index].FlapsLeft)
            continue;
        // The spread runs backwards: a bird comes from the neighbour into this cell by the step
        // (x, y), hence the subtraction.
        for (const float x : {-1, 0, 1}) {
            for (const float y : {-1, 0, 1})
                reach(CentreOf(index) - Vec2(x, y) * CellSize, flaps + CostOf({x, y}, _cells[index].Current));
        }
        // Passing a portal costs no flaps, so the place in front of the linked one gets the same
        // value.
        for (const PortalDefinition& portal : hole.Portals) {
            if (IndexAt(InFrontOf(portal)) == index)
                reach(InFrontOf(hole.Portals[portal.Linked]), flaps);
        }
    }
}

float FlapMap::FlapsLeft(Vec2 position, Vec2 velocity) const {
    constexpr int Samples = 16;
    constexpr float SampleSeconds = 0.08f;
    const float here = _cells[IndexAt(position)].FlapsLeft;
    // The next flap cancels a fall, so only rising counts, and only as far as gravity lets it.
    Vec2 drift(velocity.X, std::max(velocity.Y, 0.0f));
    // Coasts for at most 16 * 0.08 = 1.28 seconds, and stops short of a blocked cell.
    for (int sample = 0; sample < Samples && !_cells[IndexAt(position + drift * SampleSeconds)].IsBlocked; ++sample) {
        position += drift * SampleSeconds;
        drift.Y = std::max(drift.Y - 20 * SampleSeconds, 0.0f);
    }
    return Lerp(here, _cells[IndexAt(position)].FlapsLeft, 0.75f);
}

} // namespace pw::holes
