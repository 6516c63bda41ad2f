/*
 * Builds the cloth anew at each draw, as a strip of 15 vertex pairs along which a sine wave runs
 * from the tied edge to the free one.
 */
#include "Scripts/Gameplay/Presentation/Nodes/FlagRenderer.h"

namespace pw {

PW_QML_TYPE(FlagRenderer)

void FlagRenderer::Draw(DrawList& list) {
    constexpr int Columns = 14;
    Mesh& mesh = ScratchMesh();
    for (int column = 0; column <= Columns; ++column) {
        const float u = float(column) / Columns;
        const double phase = Time::Now() * 5 - u * 5.5;
        // The factor u holds the tied edge still and lets the free edge swing by up to 0.11 of the
        // height, 0.44 for a height of 4.
        const Vec2 middle = _size * Vec2(u, 0.11f * u * float(std::sin(phase)));
        const float light = 0.94f + 0.06f * float(std::cos(phase));
        mesh.Vertices.push_back({middle + Vec2(0, _size.Y / 2), {u, 0}, {light, light, light}});
        mesh.Vertices.push_back({middle - Vec2(0, _size.Y / 2), {u, 1}, {light, light, light}});
    }
    mesh.JoinStrip(0);
    list.Add(Look, mesh, LocalToStage(), Tint);
}

} // namespace pw

#include "moc_FlagRenderer.cpp"
