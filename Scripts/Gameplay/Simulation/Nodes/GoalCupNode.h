#pragma once

#include "Platform/Net/NetworkIds.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Gameplay/Simulation/Nodes/ILevelNode.h"

namespace pw {

/// On the `LevelNode` of a cup, which stands in the middle of its mouth.
class FlagComponent : public Component {
public:
    bool IsGhostHole = false;
};

/// The sensor inside a cup. It acts on the server only.
class GoalCupNode : public Component, public ILevelNode {
public:
    /// A bird that falls in faster than this many seconds of free fall would make it has swished.
    static constexpr float MinimumFreefallTimeForSwish = 0.35f;

    /// The bird's network id, and whether it swished.
    static inline Event<ObjectId, bool> CupTriggeredEvent;
    /// Comes before `CupTriggeredEvent`.
    static inline Event<SkimmoNetworkBird&> GhostCupTriggeredEvent;

    explicit GoalCupNode(FlagComponent* flag) : _flag(flag) {}

    using ILevelNode::TryInteract;
    bool TryInteract(SkimmoNetworkBird& bird, bool isServer, bool, const Collision2D*, Collider2D*) override;

private:
    Ref<FlagComponent> _flag;
};

} // namespace pw
