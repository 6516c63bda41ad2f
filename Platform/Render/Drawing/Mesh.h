#pragma once

#include "Platform/Core/Color.h"
#include "Platform/Core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace pw {

struct Vertex {
    Vec2 Position;
    Vec2 Uv;
    Color Tint;
    /// For the shader to use as it likes.
    Vec2 Extra;
};

/// Triangles, drawn in the order given and from either side.
struct Mesh {
    /// All of a texture. `Min` is its top left.
    static constexpr Rect WholeTexture{{0, 0}, {1, 1}};

    std::vector<Vertex> Vertices;
    std::vector<uint32_t> Indices;

    void Clear();
    /// Corners in order around the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Shows the part `uv` of the texture upright on `area`, which `place` then moves.
    void AddRect(const Rect& area, const Rect& uv = WholeTexture, Color tint = {}, const Affine& place = {});
    /// Makes a strip of the vertices from `first` on, which come in pairs across it.
    void JoinStrip(size_t first);

    /// Of no size when the mesh is empty.
    Rect Bounds() const;
};

/// The box around `box` after `transform`.
Rect Transformed(const Rect& box, const Affine& transform);

} // namespace pw
