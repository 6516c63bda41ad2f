#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Gameplay/Simulation/Nodes/ILevelNode.h"

namespace pw {

/// The box that holds birds and camera in. Its object carries an `EdgeCollider2D`.
class LevelBoundsNode : public Component {
public:
    const Rect& LevelBounds() const { return _levelBounds; }
    void SetLevelBounds(const Rect& bounds);

private:
    Rect _levelBounds;
};

/// Makes the floor of the bounds deadly; their walls and roof are only walls.
class LevelBoundsKill : public Component, public ILevelNode {
public:
    using ILevelNode::TryInteract;
    bool TryInteract(SkimmoNetworkBird& bird, bool, bool, const Collision2D* collision, Collider2D*) override;
    bool TryContinuousInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer,
                               const Collision2D* collision) override;
};

} // namespace pw
