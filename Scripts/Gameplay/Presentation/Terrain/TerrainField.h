#pragma once

#include "Platform/Render/Drawing/Texture.h"
#include "Scripts/Gameplay/Simulation/Holes/Outline.h"

namespace pw {

/// The distance to terrain outlines, on a grid. The terrain shader draws from it, which keeps edges, lips and coats
/// smooth at every zoom however the outline bends.
class TerrainField {
public:
    /// Distances are known this far, inside and out. The shaders' `FarRange`.
    static constexpr float Reach = 8;

    /// Open air throughout.
    explicit TerrainField(const Rect& area);

    /// Adds solid ground, moved by `offset`. Cups are left filled in, as they have a picture of their own.
    void Add(const Outline& outline, Vec2 offset = {});

    /// The least and the greatest distance on `part`; negative is in the ground.
    std::pair<float, float> RangeOn(const Rect& part) const;
    /// Whether any coat, with its drips and its line, reaches `part`.
    bool IsCoatedOn(const Rect& part) const;
    /// Where a point of the area is on the pictures.
    Vec2 UvOf(Vec2 point) const;

    /// Red and green are the distance, finely and far. Blue is the distance to the ground with a top face of this
    /// height, and alpha to the lip that hangs from that.
    Pixels EncodeShape(float topFace = 0) const;
    /// Red is the depth in a green, sticky or acid coat, and green the depth in sand.
    Pixels EncodeCoats() const;

private:
    struct Cell {
        float Distance = Reach;
        float Coat = -Reach;
        float Sand = -Reach;
    };

    /// Calls `visit(index, centre)` for the cells of `part`.
    template <class Visit>
    void ForCellsOn(const Rect& part, Visit visit) const;
    /// The distance at `rise` above the middle of a cell.
    float DistanceAbove(int column, int row, float rise) const;
    void AddGround(const Outline& outline);
    void AddCoats(const Outline& outline);

    Rect _area;
    int _width;
    int _height;
    Vec2 _cellSize;
    /// Top row first.
    std::vector<Cell> _cells;
};

} // namespace pw
