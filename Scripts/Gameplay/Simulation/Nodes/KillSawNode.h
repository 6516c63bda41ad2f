#pragma once

#include "Scripts/Gameplay/Simulation/Nodes/LevelNode.h"

namespace pw {

/// Its physics object carries a circle and a `KillSawSawPart`.
class KillSawNode : public LevelNode {
public:
    float Radius() const;
    void SetRadius(float newRadius);
};

class KillSawSawPart : public Component, public ILevelNode, public ILevelZone {
public:
    using ILevelNode::TryInteract;
    bool TryInteract(SkimmoNetworkBird& bird, bool, bool, const Collision2D*, Collider2D*) override;
    /// For a bird that was invulnerable when it met the blade.
    void OnZoneStayed(SkimmoNetworkBird& bird) override;
};

} // namespace pw
