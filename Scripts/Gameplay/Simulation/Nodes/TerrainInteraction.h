#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Gameplay/Simulation/Nodes/ILevelNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/WorldTransformMemo.h"

namespace pw {

class TerrainNode;

/// On a terrain piece's physics object, whose space is the "terrain space" of a stuck bird. It reads the mask where a
/// bird touches: acid kills, sticky ground holds, and a level floor becomes the place to come back to.
class TerrainInteraction : public Component, public ILevelNode {
public:
    static constexpr float RgbaMaskThreshold = 0.61f;

    struct MaskSample {
        Color Colour;
        int X, Y;
    };

    explicit TerrainInteraction(TerrainNode& node);

    static TerrainInteraction* TryGet(int terrainId);

    static bool IsRgbaMaskSticky(Color colour) { return colour.R > RgbaMaskThreshold; }
    static bool IsRgbaMaskAcid(Color colour) { return colour.G > RgbaMaskThreshold; }
    static bool IsRgbaMaskPuttingGreen(Color colour) { return colour.B > RgbaMaskThreshold; }

    TerrainNode& Terrain() const;
    int TerrainNodeId() const { return _terrainNodeId; }
    /// Terrain space to the world's: `Object().LocalToWorld()`, to the bit.
    const Affine& ToWorld() const { return _toWorld.Of(Object()); }
    MaskSample SampleTerrainMask(Vec2 worldPosition) const;

    using ILevelNode::TryInteract;
    bool TryInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer, const Collision2D* collision,
                     Collider2D*) override;
    bool TryContinuousInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer,
                               const Collision2D* collision) override;

private:
    void OnCreated() override;
    MaskSample SampleAt(Vec2 localPosition) const;

    Ref<TerrainNode> _terrainNode;
    int _terrainNodeId;
    /// A stuck bird reads it several times a tick, and most terrain stands still.
    mutable WorldTransformMemo _toWorld;
};

} // namespace pw
