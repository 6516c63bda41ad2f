#pragma once

#include "Scripts/Gameplay/Simulation/Holes/HoleDefinition.h"

#include <cstdint>

namespace pw {

/// A picture laid over a terrain piece: red marks sticky ground, green acid and blue a green. Blue is full on the
/// putting green around a cup, and `SlickBlue` on a green that holds no cup: a slick slope, which is drawn as such.
struct TerrainMask {
    static constexpr float PixelsPerUnit = 5;
    static constexpr uint8_t SlickBlue = 200;
    /// A marked edge colours the pixels this near to it, inside and out, unless another edge is nearer.
    static constexpr float PaintDepth = 3;

    int Width = 0;
    int Height = 0;
    /// RGBA bytes, top row first. Unmarked pixels are transparent.
    std::vector<uint8_t> Pixels;

    /// Beyond the picture, the nearest pixel of its border.
    Color At(int x, int y) const;
};

TerrainMask PaintTerrainMask(const TerrainDefinition& piece);

} // namespace pw
