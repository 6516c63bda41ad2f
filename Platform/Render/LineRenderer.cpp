/*
 * Turns a path into a textured band. The line measures its points into joints, and the ribbon code
 * sets two vertices across the path at each joint and joins them into a strip. Progress needs the
 * full length, so it is filled in by a second pass, once the distances are known.
 */
#include "Platform/Render/LineRenderer.h"

namespace pw {

PW_QML_BASE(RibbonRenderer)
PW_QML_TYPE(LineRenderer)

void RibbonRenderer::DrawRibbon(DrawList& list, std::span<const Joint> path, const Affine& place, float widthScale) {
    if (path.size() < 2)
        return;
    Mesh& mesh = ScratchMesh();
    Vec2 across{0, 1};
    for (size_t i = 0; i < path.size(); ++i) {
        const Joint& joint = path[i];
        const Vec2 incoming = (joint.Position - path[i == 0 ? 0 : i - 1].Position).Normalized();
        const Vec2 outgoing = (path[std::min(i + 1, path.size() - 1)].Position - joint.Position).Normalized();
        // A corner takes the mean of its two directions. Where they cancel out or points coincide,
        // the last side direction holds, so the band keeps its width.
        if (const Vec2 direction = (incoming + outgoing).Normalized(); direction != Vec2())
            across = direction.Perpendicular();

        const Vec2 reach = across * (Width * widthScale * Widths.Evaluate(joint.Progress) / 2);
        // With tiles of 2 units, a joint 5 units along gets 2.5, so the texture has to repeat.
        const float u = TileLength > 0 ? joint.Distance / TileLength : joint.Progress;
        const Color color = Colors.Evaluate(joint.Progress);
        mesh.Vertices.push_back({joint.Position + reach, {u, 0}, color, {0, 0}});
        mesh.Vertices.push_back({joint.Position - reach, {u, 1}, color, {0, 1}});
    }
    mesh.JoinStrip(0);
    if (TileLength > 0)
        Look.SetMainTexture(Look.MainTexture(), TextureWrap::RepeatAcross);
    list.Add(Look, mesh, place, Tint);
}

void LineRenderer::Draw(DrawList& list) {
    std::vector<Joint> path;
    for (const Vec2 point : Points)
        path.push_back({point, 0, path.empty() ? 0 : path.back().Distance + Distance(path.back().Position, point)});
    for (Joint& joint : path)
        joint.Progress = InverseLerp(0, path.back().Distance, joint.Distance);
    DrawRibbon(list, path, LocalToStage());
}

} // namespace pw

#include "moc_LineRenderer.cpp"
