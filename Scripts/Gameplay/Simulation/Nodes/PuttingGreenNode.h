#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Gameplay/Simulation/Nodes/ILevelNode.h"

namespace pw {

/// The thin zone over a stretch of green. It only keeps the bird's list of greens; the bird's flight does the rest.
class PuttingGreenNode : public Component, public ILevelNode, public ILevelZone {
public:
    /// Known once the level has loaded.
    bool DoesIntersectGoalCupNode() const { return _doesIntersectGoalCupNode; }

    using ILevelNode::TryInteract;
    bool TryInteract(SkimmoNetworkBird&, bool, bool, const Collision2D*, Collider2D*) override { return false; }
    void OnZoneEntered(SkimmoNetworkBird& bird) override;
    void OnZoneExited(SkimmoNetworkBird& bird) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void LookForCup();

    bool _doesIntersectGoalCupNode = false;
};

} // namespace pw
