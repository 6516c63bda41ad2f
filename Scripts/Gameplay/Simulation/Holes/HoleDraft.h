#pragma once

#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"

namespace pw {

/// A place on a floor, as a hole file gives it.
struct FloorSpot {
    int Line = 0;
    float X = 0;
    /// The first floor below this height; without it, the ground at `X`, or failing that the highest island.
    std::optional<float> Below;
};

/// A hole as it was read: what depends on the lie of the land is still to be placed.
struct HoleDraft {
    struct Tee : FloorSpot {
        std::optional<bool> FacesLeft;
    };
    struct Cup : FloorSpot {
        bool IsGhost = false;
        float GreenLeft = 9, GreenRight = 9;
    };
    struct Span : FloorSpot {
        float HalfWidth = 0;
        Surface Kind = Surface::Plain;
    };
    struct Pool {
        int Line = 0;
        Vec2 Level;
        std::optional<Color> Tint;
    };
    /// A point of a node that must be within the bounds and, if `NeedsAir`, outside all fixed terrain.
    struct Claim {
        int Line = 0;
        std::string What;
        Vec2 Point;
        bool NeedsAir = false;
    };

    /// Outlines are in the hole's space, and those of grounds and ceilings are still open.
    HoleDefinition Hole;
    std::vector<int> TerrainLines;
    std::optional<float> Left, Right, Bottom, Top;
    std::vector<Tee> Tees;
    std::vector<Cup> Cups;
    std::vector<Span> Spans;
    std::vector<Pool> Pools;
    std::vector<Claim> Claims;
};

/// Settles the bounds, closes the outlines, paints the spans, carves the cups, seats the tee and fills the pools.
/// Throws a `HoleFault`.
HoleDefinition LayOutHole(HoleDraft draft);

} // namespace pw
