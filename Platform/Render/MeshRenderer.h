#pragma once

#include "Platform/Render/Renderer.h"

namespace pw {

/// Draws a mesh in its object's space. The mesh may change at any time.
class MeshRenderer : public Renderer {
    Q_OBJECT

public:
    void Draw(DrawList& list) override;

    Mesh Geometry;
};

} // namespace pw
