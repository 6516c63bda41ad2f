#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Keeps the pattern of the tiled `Image` that it is on moving.
class TarvoRawImageScroller : public Component {
    Q_OBJECT
    Q_PROPERTY(QPointF scrollSpeed MEMBER ScrollSpeed)

public:
    /// Tiles a second.
    Vec2 ScrollSpeed{0.2f, 0.2f};

protected:
    void OnFrameUpdate() override;
};

} // namespace pw
