#pragma once

#include "Platform/Core/Color.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelNode.h"

namespace pw {

/// A line along its own y axis, facing +x. A bird that touches it comes out of the linked portal at the same speed.
class PortalNode : public LevelNode, public ILevelNode {
public:
    /// Half the line's length; set it before the node is created.
    float Radius = 2.5f;
    Color Colour;
    Ref<PortalNode> LinkedPortal;

    using ILevelNode::TryInteract;
    bool TryInteract(SkimmoNetworkBird& bird, bool, bool, const Collision2D* collision, Collider2D*) override;
    bool IsPortal() const override { return true; }

private:
    void OnCreated() override;
};

} // namespace pw
