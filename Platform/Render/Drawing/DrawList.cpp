/*
 * Collects meshes into shared vertex and index arrays, cut into batches that are drawn in the
 * order they were added. `Begin` sets the visible area that culling uses and empties the arrays.
 * Each `Add` then extends the last batch or opens a new one, so batches lie back to back, and
 * `KeepFirst` can cut the arrays at the start of one.
 */
#include "Platform/Render/Drawing/DrawList.h"

#include "Platform/Core/Log.h"

#include <cstring>

namespace pw {

namespace {

std::array<uint8_t, 4> Pack(Color color, bool isAdditive) {
    const float alpha = Clamp01(color.A) * 255;
    // Adding a half rounds to nearest: a full channel at alpha 0.5 gives 128. `channel(1)` is the
    // alpha itself.
    const auto channel = [&](float value) { return uint8_t(Clamp01(value) * alpha + 0.5f); };
    return {channel(color.R), channel(color.G), channel(color.B), isAdditive ? uint8_t(0) : channel(1)};
}

/// How long a pixel of the texture is on this triangle, in the direction in which it is stretched least.
float TexelSizeOn(const DrawList::PackedVertex& a, const DrawList::PackedVertex& b, const DrawList::PackedVertex& c,
                  Vec2 textureSize) {
    // Both transforms take the same two edges as axes, one in target units and one in texture
    // pixels. The axes of their product are thus what one pixel across and one up cover on the
    // target.
    const Affine onTarget{b.Position - a.Position, c.Position - a.Position};
    const Affine onTexture{(b.Uv - a.Uv) * textureSize, (c.Uv - a.Uv) * textureSize};
    const Affine texelToTarget = onTarget * onTexture.Inverse();
    return std::sqrt(std::min(texelToTarget.XAxis.LengthSquared(), texelToTarget.YAxis.LengthSquared()));
}

} // namespace

void DrawList::Begin(const Rect& area, float pixelsPerUnit) {
    _area = area;
    _pixelsPerUnit = pixelsPerUnit;
    _keepsEverything = false;
    _batches.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::Add(const Material& material, const Mesh& mesh, const Affine& place, Color tint) {
    if (mesh.Indices.empty() || tint.A <= 0 || !Wants(Transformed(mesh.Bounds(), place)))
        return;
    if (mesh.Vertices.size() > MostVertices) {
        Log::Error("A mesh of {0} vertices is too large to draw", mesh.Vertices.size());
        return;
    }
    // A mesh joins only the last batch, never an earlier one with the same material, which would
    // change what covers what. The vertex limit keeps every index within 16 bits.
    if (_batches.empty() || _batches.back().Look != material ||
        _batches.back().VertexCount + mesh.Vertices.size() > MostVertices)
        _batches.push_back({.Look = material, .FirstVertex = _vertices.size(), .FirstIndex = _indices.size()});
    Batch& batch = _batches.back();

    // Position in the shared array, while `batch.VertexCount` still counts what the batch held
    // before this mesh. Indices are read through the first and stored relative to the second.
    const size_t first = _vertices.size();
    for (const Vertex& vertex : mesh.Vertices) {
        _vertices.push_back(
            {place.Point(vertex.Position), vertex.Uv, Pack(vertex.Tint * tint, material.IsAdditive), vertex.Extra});
    }

    const Vec2 textureSize = material.MainTexture() ? material.MainTexture()->Size() : Vec2();
    // Triangles are culled one by one, so a long mesh costs only the indices of its visible part.
    // The vertices of dropped triangles stay, as the others' indices count them. One or two
    // leftover indices are ignored.
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const PackedVertex& a = _vertices[first + mesh.Indices[i]];
        const PackedVertex& b = _vertices[first + mesh.Indices[i + 1]];
        const PackedVertex& c = _vertices[first + mesh.Indices[i + 2]];
        if (!Wants(Rect{a.Position, a.Position}.Including(b.Position).Including(c.Position)))
            continue;
        for (size_t corner = i; corner < i + 3; ++corner)
            _indices.push_back(uint16_t(batch.VertexCount + mesh.Indices[corner]));
        // The largest size wins, so that the texture is sharp enough for every triangle of the
        // batch.
        if (material.MainTexture())
            batch.TexelSize = std::max(batch.TexelSize, TexelSizeOn(a, b, c, textureSize));
    }

    batch.VertexCount = _vertices.size() - batch.FirstVertex;
    batch.IndexCount = _indices.size() - batch.FirstIndex;
    // A batch that lasts has at least one triangle, so an empty one was opened by this very mesh
    // and holds only its vertices. Both go, and `Batches` never shows an empty batch.
    if (batch.IndexCount == 0) {
        _vertices.resize(first);
        _batches.pop_back();
    }
}

void DrawList::KeepFirst(size_t count) {
    if (count >= _batches.size())
        return;
    // The first dropped batch starts where the kept data ends. It must be read before the batches
    // are cut.
    _vertices.resize(_batches[count].FirstVertex);
    _indices.resize(_batches[count].FirstIndex);
    _batches.resize(count);
}

std::span<const DrawList::PackedVertex> DrawList::VerticesOf(const Batch& batch) const {
    return std::span(_vertices).subspan(batch.FirstVertex, batch.VertexCount);
}

std::span<const uint16_t> DrawList::IndicesOf(const Batch& batch) const {
    return std::span(_indices).subspan(batch.FirstIndex, batch.IndexCount);
}

bool DrawList::operator==(const DrawList& other) const {
    // Byte for byte, as a vertex has no padding.
    static_assert(sizeof(PackedVertex) == 7 * sizeof(float));
    const auto sameBytes = [](const auto& a, const auto& b) {
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    return _area == other._area && _pixelsPerUnit == other._pixelsPerUnit &&
           _keepsEverything == other._keepsEverything && _batches == other._batches &&
           sameBytes(_vertices, other._vertices) && sameBytes(_indices, other._indices);
}

} // namespace pw
