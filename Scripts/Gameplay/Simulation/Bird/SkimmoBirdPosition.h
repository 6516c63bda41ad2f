#pragma once

#include "Platform/Core/Math.h"
#include "Scripts/Gameplay/Simulation/Bird/BirdStates.h"

namespace pw {

class ByteReader;
class ByteWriter;
class TerrainInteraction;

/// Where a bird is and how it moves: free in the world, or held to a point of a terrain piece.
struct SkimmoBirdPosition {
    /// Positions closer than this count as the same.
    static constexpr float DistanceComparisonThreshold = 0.1f;

    Vec2 WorldPosition;
    int StuckTerrainId = 0; ///< 0 when free.
    Vec2 PositionInTerrainSpace;
    Vec2 Velocity;
    float AngularVelocity = 0; ///< Degrees a second.
    float Rotation = 0;        ///< Degrees.
    ControlDirection FacingDirection = ControlDirection::LEFT;
    /// Given to a bird that is repositioned here.
    GameState AssociatedFlags = GameState::UNDEFINED;

    static SkimmoBirdPosition Free(Vec2 worldPosition, ControlDirection facing, Vec2 velocity = {},
                                   float angularVelocity = 0, float rotation = 0,
                                   GameState flags = GameState::UNDEFINED);
    static SkimmoBirdPosition Stuck(const TerrainInteraction& terrain, Vec2 positionInTerrainSpace,
                                    ControlDirection facing, Vec2 velocity = {}, float angularVelocity = 0,
                                    float rotation = 0, GameState flags = GameState::UNDEFINED);

    bool IsStuckToTerrain() const { return StuckTerrainId != 0; }

    /// Near enough, on the same piece and facing the same way. Motion is not compared: it shows as distance soon
    /// enough.
    bool operator==(const SkimmoBirdPosition& other) const;

    std::string ToString() const;
    void Write(ByteWriter& writer) const;
    static SkimmoBirdPosition Read(ByteReader& reader);
};

/// A move that a bird makes at a given tick, and again whenever that tick is replayed.
struct RepositionInfo {
    int Tick = 0;
    SkimmoBirdPosition Position;
    GameState FlagsToSet = GameState::UNDEFINED;
    GameState FlagsToClear = GameState::UNDEFINED;
    int TickCreated = 0;

    static constexpr std::size_t WireSize = 60;

    bool operator==(const RepositionInfo&) const = default;

    void Write(ByteWriter& writer) const;
    static RepositionInfo Read(ByteReader& reader);
};

} // namespace pw
