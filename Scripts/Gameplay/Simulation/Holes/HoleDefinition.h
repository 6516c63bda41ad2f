#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Core/Math.h"
#include "Scripts/Gameplay/Simulation/Nodes/NodeActions.h"

#include <optional>
#include <string>
#include <vector>

// A hole as plain data: what its file says, with curves sampled, cups carved and defaults filled in. Lengths are world
// units, y is up, angles are degrees counter-clockwise from the x axis.

namespace pw {

struct NodePlacement {
    /// In the hole, before any motion.
    Vec2 Position;
    /// The index in `HoleDefinition::Groups` of the group that carries the node; none when it is fixed.
    std::optional<size_t> Group;
};

enum class Surface { Plain, Green, Sticky, Acid, Sand };

struct OutlinePoint {
    Vec2 Point;
    /// What the edge from this point to the next is made of.
    Surface Edge = Surface::Plain;
    /// The edge is a wall or the floor of a cup.
    bool IsCup = false;
};

enum class TerrainKind { Ground, Ceiling, Island };

struct TerrainDefinition : NodePlacement {
    /// From 1, in the order of the file.
    int Id = 0;
    TerrainKind Kind = TerrainKind::Island;
    /// Of the box around `Position` that the mask covers: all of the outline that is in play, with room to spare.
    Vec2 Size;
    /// Closed, counter-clockwise, never crossing itself, relative to `Position`. A ground or ceiling runs on past the
    /// hole's bounds, so that its far sides stay out of view. Pieces may overlap one another.
    std::vector<OutlinePoint> Outline;
};

/// `Position` is the middle of the cup's mouth, where the flag stands.
struct CupDefinition : NodePlacement {
    static constexpr float Width = 3.2f;
    static constexpr float Depth = 2.4f;

    bool IsGhost = false;
};

/// `Position` is the bird's centre; the ground is `Height` below it.
struct TeeDefinition : NodePlacement {
    static constexpr float Height = 1.1f;

    bool FacesLeft = false;
};

/// A box whose `Position` is the middle of its bottom edge. It reaches a little way into the banks and the bed.
struct WaterDefinition : NodePlacement {
    Vec2 Size;
    /// None takes the theme's.
    std::optional<Color> Tint;
};

struct SawDefinition : NodePlacement {
    float Radius = 3;
};

/// `Position` is the muzzle.
struct LaserDefinition : NodePlacement {
    float Angle = 90;
    float OnSeconds = 1.5f;
    float OffSeconds = 1.5f;
    float OffsetSeconds = 0;
    Color Tint{1, 0.23f, 0.31f, 1};
};

struct GravityFieldDefinition : NodePlacement {
    /// Across the push, and along it.
    Vec2 Size;
    /// The direction of the push.
    float Angle = 90;
    int Strength = 50;
    Color Tint{0.55f, 0.85f, 1, 1};
};

struct MagnetDefinition : NodePlacement {
    float Radius = 12;
    /// Pushes away when positive.
    float Strength = 10;
};

struct PortalDefinition : NodePlacement {
    /// The direction in which a bird comes out.
    float Angle = 0;
    float Radius = 4;
    Color Tint{1, 1, 1, 1};
    /// An index in `HoleDefinition::Portals`.
    size_t Linked = 0;
};

struct ShieldDefinition : NodePlacement {
    float Radius = 3;
    float Bounce = 0.85f;
    Color Tint{1, 0.6f, 0.2f, 1};
};

/// Nodes that move as one, turning about `Pivot`.
struct GroupDefinition {
    Vec2 Pivot;
    std::vector<TranslationAction> Moves;
    ActionRepeatMode MoveRepeat = ActionRepeatMode::Loop;
    std::vector<RotationAction> Turns;
    ActionRepeatMode TurnRepeat = ActionRepeatMode::Loop;
};

/// What a hole's idea makes the bird do: stick, touch sand, a green or a bumper, enter a field or a portal, ride a
/// moving piece, or pass close by a blade or through a beam's path.
enum class IdeaKind { Sticky, Sand, Green, Shield, Magnet, Gravity, Portal, Moving, Saw, Laser };

/// The gadget that a hole is about. Tools check that the hole's best way makes use of it.
struct IdeaDefinition {
    IdeaKind Kind = IdeaKind::Sticky;
    /// Only a use while the bird is within this range of x counts; none is anywhere.
    std::optional<std::pair<float, float>> Span;
};

struct HoleDefinition {
    std::string Name;
    /// Picks the scenery and the terrain's colours.
    std::string Theme = "meadow";
    /// The walls of the hole; its floor kills.
    Rect Bounds;
    TeeDefinition Tee;
    /// The real cup comes first.
    std::vector<CupDefinition> Cups;
    std::vector<TerrainDefinition> Terrain;
    std::vector<WaterDefinition> Waters;
    std::vector<SawDefinition> Saws;
    std::vector<LaserDefinition> Lasers;
    std::vector<GravityFieldDefinition> GravityFields;
    std::vector<MagnetDefinition> Magnets;
    std::vector<PortalDefinition> Portals;
    std::vector<ShieldDefinition> Shields;
    std::vector<GroupDefinition> Groups;
    /// None when the hole names no gadget as its idea.
    std::optional<IdeaDefinition> Idea;
};

} // namespace pw
