/*
 * Paints the overlay picture of a terrain piece from its outline. PaintTerrainMask sizes the
 * picture, has SlickEdges sort the greens by whether they hold a cup, then lets ForPixelsNear
 * visit the pixels around one edge after another. A per-pixel record of the nearest squared
 * distance decides which edge owns a pixel, so the order of edges matters only for ties. At reads
 * the finished picture back.
 */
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
    // Three units at five pixels a unit give a reach of 15 pixels.
    constexpr float Reach = TerrainMask::PaintDepth * TerrainMask::PixelsPerUnit;
    const auto toPixels = [&](Vec2 point) {
        // The piece's origin lies at the centre of the picture, and y is flipped because rows run
        // downwards. In a picture 100 wide, X = 2 lands at 50 + 10 = 60.
        return Vec2{mask.Width / 2.f + point.X * TerrainMask::PixelsPerUnit,
                    mask.Height / 2.f - point.Y * TerrainMask::PixelsPerUnit};
    };
    const Vec2 from = toPixels(outline[edge].Point), to = toPixels(EdgeEnd(outline, edge)), run = to - from;
    // Clamping to the picture leaves an empty range for an edge that lies wholly outside it. The
    // right and bottom bounds are exclusive, hence their extra pixel.
    const auto limit = [](float value, int size) { return std::clamp(static_cast<int>(value), 0, size); };
    const int left = limit(std::min(from.X, to.X) - Reach, mask.Width);
    const int right = limit(std::max(from.X, to.X) + Reach + 1, mask.Width);
    const int top = limit(std::min(from.Y, to.Y) - Reach, mask.Height);
    const int bottom = limit(std::max(from.Y, to.Y) + Reach + 1, mask.Height);

    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 offset = Vec2{x + 0.5f, y + 0.5f} - from;
            // Clamping the projection to the edge's two ends measures to the nearer end for pixels
            // beyond them, which rounds the paint off there.
            const Vec2 gap = offset - run * Clamp01(Dot(offset, run) / Dot(run, run));
            if (const float squared = Dot(gap, gap); squared <= Reach * Reach)
                visit(static_cast<size_t>(y) * mask.Width + x, squared);
        }
    }
}

/// Marks each edge of a green that has no cup in it.
std::vector<bool> SlickEdges(const Outline& outline) {
    const size_t size = outline.size();
    std::vector<bool> slick(size, false);
    std::vector<bool> visited(size, false);
    for (size_t start = 0; start < size; ++start) {
        if (visited[start] || outline[start].Edge != Surface::Green)
            continue;
        // Gather the whole run of green around this edge, which may wrap past the last point.
        size_t first = start;
        // Stopping short of `start` ends the walk when the whole outline is green. With edges 4, 0
        // and 1 green out of five, starting at 0 steps back to 4 and gathers 4, 0, 1.
        while (outline[(first + size - 1) % size].Edge == Surface::Green && (first + size - 1) % size != start)
            first = (first + size - 1) % size;
        std::vector<size_t> run;
        for (size_t i = first; outline[i].Edge == Surface::Green && !visited[i]; i = (i + 1) % size) {
            visited[i] = true;
            run.push_back(i);
        }
        const bool hasCup = std::ranges::any_of(run, [&](size_t i) { return outline[i].IsCup; });
        for (const size_t i : run)
            slick[i] = !hasCup;
    }
    return slick;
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
    // With no surface to mark, the zero-filled picture is already right: fully transparent.
    if (std::ranges::none_of(outline, [](const OutlinePoint& point) { return ChannelOf(point.Edge).has_value(); }))
        return mask;

    const std::vector<bool> slick = SlickEdges(outline);
    std::vector<float> nearest(pixelCount, INFINITY);
    // Unmarked edges take part too, so that a plain edge clears the pixels it is nearest to.
    for (size_t edge = 0; edge < outline.size(); ++edge) {
        const auto channel = ChannelOf(outline[edge].Edge);
        const uint8_t strength = slick[edge] ? TerrainMask::SlickBlue : 255;
        ForPixelsNear(mask, outline, edge, [&](size_t index, float squaredDistance) {
            if (squaredDistance >= nearest[index])
                return;
            nearest[index] = squaredDistance;
            uint8_t* pixel = &mask.Pixels[4 * index];
            // A farther edge may have written another channel here, so all four bytes are cleared
            // first.
            std::fill_n(pixel, 4, 0);
            if (channel) {
                pixel[*channel] = strength;
                pixel[3] = 255;
            }
        });
    }
    return mask;
}

} // namespace pw
