/*
 * Builds triangles by appending vertices and the indices that join them, so that many shapes can
 * share one mesh.
 */
#include "Platform/Render/Drawing/Mesh.h"

namespace pw {

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // Taken before the insertion, as indices count from the start of the whole mesh: after 4
    // earlier vertices, a quad adds 4, 5, 6 and 4, 6, 7.
    const auto first = uint32_t(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddRect(const Rect& area, const Rect& uv, Color tint, const Affine& place) {
    // Positions have y up while v runs down the texture, so the corners at area.Min.Y take
    // uv.Max.Y.
    AddQuad({place.Point(area.Min), {uv.Min.X, uv.Max.Y}, tint}, {place.Point({area.Max.X, area.Min.Y}), uv.Max, tint},
            {place.Point(area.Max), {uv.Max.X, uv.Min.Y}, tint}, {place.Point({area.Min.X, area.Max.Y}), uv.Min, tint});
}

void Mesh::JoinStrip(size_t first) {
    // Each step joins one pair to the next: 6 vertices from 0 on give quads at 0 and 2. A single
    // pair adds nothing.
    for (auto v = uint32_t(first); v + 3 < Vertices.size(); v += 2)
        Indices.insert(Indices.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
}

Rect Mesh::Bounds() const {
    if (Vertices.empty())
        return {};
    // Starts from a vertex, as a default box could draw the origin into the result.
    Rect bounds{Vertices.front().Position, Vertices.front().Position};
    for (const Vertex& vertex : Vertices)
        bounds = bounds.Including(vertex.Position);
    return bounds;
}

Rect Transformed(const Rect& box, const Affine& transform) {
    // The box's two sides after the transform; their absolute extents add up. A quarter turn takes
    // a 2 by 1 box to (0, 2) and (-1, 0), hence 1 by 2.
    const Vec2 across = transform.XAxis * box.Width();
    const Vec2 along = transform.YAxis * box.Height();
    return Rect::Around(transform.Point(box.Center()),
                        {std::abs(across.X) + std::abs(along.X), std::abs(across.Y) + std::abs(along.Y)});
}

} // namespace pw
