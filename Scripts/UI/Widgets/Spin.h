#pragma once

#include "Platform/Scene/Component.h"

namespace pw {

/// Turns its object clockwise, also while the game is paused.
class Spin : public Component {
    Q_OBJECT
    Q_PROPERTY(float degreesPerSecond MEMBER _degreesPerSecond)

protected:
    void OnFrameUpdate() override;

private:
    float _degreesPerSecond = 360;
};

} // namespace pw
