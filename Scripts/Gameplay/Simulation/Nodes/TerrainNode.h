#pragma once

#include "Scripts/Gameplay/Simulation/Holes/TerrainMask.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelNode.h"

namespace pw {

/// A piece of ground, on the same object as its `LevelNode`. Its outline is relative to that node's graphics and
/// physics objects.
class TerrainNode : public Component {
public:
    /// Where the piece's origin lies in the mask, as a fraction of its size.
    static constexpr Vec2 CorvaneTerrainOffset{0.5f, 0.5f};

    explicit TerrainNode(TerrainDefinition definition);

    static TerrainNode* TryGet(int terrainId);

    bool EnableAcid = true;
    bool EnableSticky = true;

    const TerrainDefinition& Definition() const { return _definition; }
    /// Unique within the level, and never 0.
    int TerrainId() const { return _definition.Id; }
    const TerrainMask& Mask() const { return _terrainMask; }
    Vec2 TerrainSize() const { return _definition.Size; }
    /// By its own motion, or that of the node it is snapped to.
    bool DoesMove() const { return _doesMove; }
    LevelNode& Node() const { return Require<LevelNode>(); }

private:
    void OnCreated() override;

    TerrainDefinition _definition;
    TerrainMask _terrainMask;
    bool _doesMove = false;
};

} // namespace pw
