#pragma once

#include "Platform/Render/Renderer.h"

namespace pw {

/// A cloth that waves in the wind. Its object is the middle of the edge at which it is tied, on its left.
class FlagRenderer : public Renderer {
    Q_OBJECT
    Q_PROPERTY(QPointF size MEMBER _size)

public:
    FlagRenderer() : Renderer("Render/Greyscale") {}

    /// Greys the flag of a ghost hole.
    void UpdateFlagMaterialProperties(bool isGhostHole) { Look.SetFloat("_Greyscale", isGhostHole); }

    void Draw(DrawList& list) override;

private:
    Vec2 _size{6, 4};
};

} // namespace pw
