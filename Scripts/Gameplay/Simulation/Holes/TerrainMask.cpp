#include "Scripts/Gameplay/Simulation/Holes/TerrainMask.h"

#include "Scripts/Gameplay/Simulation/Holes/Outline.h"

#include <algorithm>
#include <cmath>

namespace pw {
namespace {

std::optional<int> ChannelOf(Surface surface) {
    switch (surface) {
    case Surface::Sticky: return 0;
    case Surface::Acid: return 1;
    case Surface::Green: return 2;
    default: return std::nullopt;
    }
}

/// Calls `visit(pixel index, squared distance in pixels)` for the pixels within the paint depth of an edge.
template <class Visit>
void ForPixelsNear(const TerrainMask& mask, const Outline& outline, size_t edge, Visit visit) {
    constexpr float Reach = TerrainMask::PaintDepth * TerrainMask::PixelsPerUnit;
    const auto toPixels = [&](Vec2 point) {
        return Vec2{mask.Width / 2.f + point.X * TerrainMask::PixelsPerUnit,
                    mask.Height / 2.f - point.Y * TerrainMask::PixelsPerUnit};
    };
    const Vec2 from = toPixels(outline[edge].Point), to = toPixels(EdgeEnd(outline, edge)), run = to - from;
    const auto limit = [](float value, int size) { return std::clamp(static_cast<int>(value), 0, size); };
    const int left = limit(std::min(from.X, to.X) - Reach, mask.Width);
    const int right = limit(std::max(from.X, to.X) + Reach + 1, mask.Width);
    const int top = limit(std::min(from.Y, to.Y) - Reach, mask.Height);
    const int bottom = limit(std::max(from.Y, to.Y) + Reach + 1, mask.Height);

    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 offset = Vec2{x + 0.5f, y + 0.5f} - from;
            const Vec2 gap = offset - run * Clamp01(Dot(offset, run) / Dot(run, run));
            if (const float squared = Dot(gap, gap); squared <= Reach * Reach)
                visit(static_cast<size_t>(y) * mask.Width + x, squared);
        }
    }
}

} // namespace

Color TerrainMask::At(int x, int y) const {
    if (Pixels.empty())
        return {0, 0, 0, 0};
    const size_t index = static_cast<size_t>(std::clamp(y, 0, Height - 1)) * Width + std::clamp(x, 0, Width - 1);
    const uint8_t* pixel = &Pixels[4 * index];
    return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

TerrainMask PaintTerrainMask(const TerrainDefinition& piece) {
    TerrainMask mask;
    mask.Width = static_cast<int>(std::lround(piece.Size.X * TerrainMask::PixelsPerUnit));
    mask.Height = static_cast<int>(std::lround(piece.Size.Y * TerrainMask::PixelsPerUnit));
    const size_t pixelCount = static_cast<size_t>(mask.Width) * mask.Height;
    mask.Pixels.resize(4 * pixelCount);

    const Outline& outline = piece.Outline;
    if (std::ranges::none_of(outline, [](const OutlinePoint& point) { return ChannelOf(point.Edge).has_value(); }))
        return mask;

    std::vector<float> nearest(pixelCount, INFINITY);
    for (size_t edge = 0; edge < outline.size(); ++edge) {
        const auto channel = ChannelOf(outline[edge].Edge);
        ForPixelsNear(mask, outline, edge, [&](size_t index, float squaredDistance) {
            if (squaredDistance >= nearest[index])
                return;
            nearest[index] = squaredDistance;
            uint8_t* pixel = &mask.Pixels[4 * index];
            std::fill_n(pixel, 4, 0);
            if (channel)
                pixel[*channel] = pixel[3] = 255;
        });
    }
    return mask;
}

} // namespace pw
