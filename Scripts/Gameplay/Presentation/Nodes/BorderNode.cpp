/*
 * Offsets the tile texture of one cave wall, once at its start, by a shift that depends on its
 * side, the tile's width and the size of the cave's terrain.
 */
#include "Scripts/Gameplay/Presentation/Nodes/BorderNode.h"

#include "Platform/Render/SpriteRenderer.h"

namespace pw {

namespace {

/// Across as a share of a tile, and up in units.
Vec2 ShiftOf(BorderNode::BorderSide side, float tile, Vec2 cave) {
    using enum BorderNode::BorderSide;
    const float padding = std::fmod(BorderNode::CAVE_NODE_PADDING_WIDTH, tile);
    const float glow = BorderNode::TERRAIN_PADDING_AND_GLOW_WIDTH;
    switch (side) {
    case LEFT: return {std::fmod((tile + padding - glow) / tile, 1.f), padding};
    // With a tile of 20 and a cave 105 wide, fmod(95, 20) is 15, so the shift is 5 / 20 = 0.25 of
    // a tile.
    case RIGHT: return {(tile - std::fmod(cave.X - glow, tile)) / tile, padding};
    case TOP: return {(tile - glow) / tile, tile - std::fmod(cave.Y - glow, tile)};
    case BOTTOM: return {std::fmod((tile - glow) / tile, 1.f), padding};
    }
    throw ArgumentOutOfRangeException("A cave border has four sides", "Side");
}

} // namespace

void BorderNode::OnStarted() {
    auto& sprite = Require<SpriteRenderer>();
    const float tile = sprite.NativeSize().X;
    const Vec2 shift = ShiftOf(Side, tile, CaveTerrainRenderer->Size());
    // X is already a share of a tile but Y is in units, so only Y is divided.
    sprite.Look.SetVector("_Offset", 1 - shift.X, 1 - shift.Y / tile);
}

} // namespace pw
