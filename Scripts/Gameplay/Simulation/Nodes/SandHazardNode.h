#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Gameplay/Simulation/Nodes/ILevelNode.h"

namespace pw {

/// Stops a bird dead where it lands.
class SandHazardNode : public Component, public ILevelNode {
public:
    using ILevelNode::TryInteract;
    bool TryInteract(SkimmoNetworkBird& bird, bool, bool, const Collision2D* collision, Collider2D*) override;
};

} // namespace pw
