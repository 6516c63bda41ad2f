#pragma once

#include "Scripts/Gameplay/Presentation/Terrain/TerrainRenderer.h"

namespace pw {

/// On one of the four tiled sprites that frame a cave: shifts its tiles so that the four continue one another.
class BorderNode : public Component {
public:
    enum class BorderSide { LEFT, RIGHT, TOP, BOTTOM };

    static constexpr float CAVE_NODE_PADDING_WIDTH = 75;
    static constexpr float TERRAIN_PADDING_AND_GLOW_WIDTH = 10;

    BorderNode(BorderSide side, TerrainRenderer& caveTerrainRenderer)
        : Side(side), CaveTerrainRenderer(&caveTerrainRenderer) {}

    const BorderSide Side;
    const Ref<TerrainRenderer> CaveTerrainRenderer;

protected:
    void OnStarted() override;
};

} // namespace pw
