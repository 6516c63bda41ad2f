#pragma once

#include "Platform/Render/MeshRenderer.h"
#include "Scripts/Gameplay/Presentation/Terrain/TerrainField.h"

namespace pw {

class WaterHazardNode;
struct DrawnBirdTouch;

/// Draws the water of the node on its object, cut to the banks, and its splashes. The surface is drawn behind the
/// birds and the body in front, so that a bird sinks into it.
class WaterRenderer : public Component {
public:
    WaterRenderer(std::span<const TerrainDefinition> terrain, Color tint) : _terrain(terrain), _tint(tint) {}

protected:
    void OnCreated() override;
    void OnLateFrameUpdate() override;

private:
    void UpdateMesh();
    void OnSplashed(const DrawnBirdTouch& touch);

    /// Read once, on creation.
    std::span<const TerrainDefinition> _terrain;
    Color _tint;
    Ref<WaterHazardNode> _water;
    std::optional<TerrainField> _banks;
    Ref<MeshRenderer> _surface;
    Ref<MeshRenderer> _body;
};

} // namespace pw
