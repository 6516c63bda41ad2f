#pragma once

#include "Platform/Render/Drawing/Material.h"
#include "Platform/Render/Drawing/Mesh.h"

#include <array>

namespace pw {

/// One picture as triangles from back to front. It is filled anew for each frame and keeps its memory.
class DrawList {
public:
    /// In one mesh, and in one batch.
    static constexpr size_t MostVertices = 0xffff;

    struct PackedVertex {
        Vec2 Position;
        Vec2 Uv;
        /// Premultiplied; light that is added has alpha 0.
        std::array<uint8_t, 4> Rgba;
        Vec2 Extra;
    };

    /// Neighbouring meshes with the same material: one draw call.
    struct Batch {
        Material Look;
        size_t FirstVertex = 0;
        size_t VertexCount = 0;
        size_t FirstIndex = 0;
        size_t IndexCount = 0;
        /// The length in units of one pixel of the main texture, where that is drawn largest.
        float TexelSize = 0;

        bool operator==(const Batch&) const = default;
    };

    /// Empties the list for a picture that shows `area`.
    void Begin(const Rect& area, float pixelsPerUnit);
    const Rect& Area() const { return _area; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Whether anything within `bounds` would be kept.
    bool Wants(const Rect& bounds) const { return _keepsEverything || bounds.Overlaps(_area); }
    /// Until the next `Begin`, what is out of view is kept too.
    void KeepEverything() { _keepsEverything = true; }

    /// Adds `mesh`, moved by `place`, unless all of it is out of view. `tint` multiplies its colours.
    void Add(const Material& material, const Mesh& mesh, const Affine& place = {}, Color tint = {});

    /// Drops every batch after the first `count`.
    void KeepFirst(size_t count);

    std::span<const Batch> Batches() const { return _batches; }
    std::span<const PackedVertex> VerticesOf(const Batch& batch) const;
    /// Counted from the batch's first vertex.
    std::span<const uint16_t> IndicesOf(const Batch& batch) const;

    /// The same triangles of the same area in the same looks, which draw the same picture.
    bool operator==(const DrawList& other) const;

private:
    Rect _area;
    float _pixelsPerUnit = 1;
    bool _keepsEverything = false;
    std::vector<Batch> _batches;
    std::vector<PackedVertex> _vertices;
    std::vector<uint16_t> _indices;
};

} // namespace pw
