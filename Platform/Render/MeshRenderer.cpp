/*
 * Hands its mesh to the draw list as it stands, placed by its object.
 */
#include "Platform/Render/MeshRenderer.h"

namespace pw {

PW_QML_TYPE(MeshRenderer)

void MeshRenderer::Draw(DrawList& list) {
    list.Add(Look, Geometry, LocalToStage(), Tint);
}

} // namespace pw

#include "moc_MeshRenderer.cpp"
