#pragma once

#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"

namespace pw::holes {

/// A rough guess, for every place in a hole, at the flaps still needed from there to a cup. It knows the fixed terrain,
/// the hazards, the portals and the fields, and nothing of speed or timing. It only steers the search.
class FlapMap {
public:
    FlapMap(const HoleDefinition& hole, Vec2 cup);

    /// For a bird that coasts on a little from there.
    float FlapsLeft(Vec2 position, Vec2 velocity) const;

private:
    struct Cell {
        bool IsBlocked = false;
        /// The direction in which a field carries a bird here.
        Vec2 Current;
        float FlapsLeft = 100;
    };

    int IndexAt(Vec2 position) const;
    Vec2 CentreOf(int index) const;
    void Survey(const HoleDefinition& hole);
    void SpreadFrom(Vec2 cup, const HoleDefinition& hole);

    Rect _bounds;
    int _columns;
    int _rows;
    std::vector<Cell> _cells;
};

} // namespace pw::holes
