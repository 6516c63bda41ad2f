#pragma once

#include "Scripts/Gameplay/Simulation/Nodes/LevelNode.h"

namespace pw {

/// A circle that pushes a bird away from its centre, with the inverse square of the distance.
class MagnetFieldNode : public LevelNode, public ILevelZone {
public:
    /// Pulls when negative.
    float Strength = 10;

    float Radius() const;
    void SetRadius(float radius);
    Vec2 ForceOn(Vec2 position, float mass) const;

    void OnZoneStayed(SkimmoNetworkBird& bird) override;
};

} // namespace pw
