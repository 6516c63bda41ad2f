#include "Scripts/Gameplay/Simulation/Nodes/KillSawNode.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

float KillSawNode::Radius() const {
    return PhysicsObject->Require<CircleCollider2D>().Radius();
}

void KillSawNode::SetRadius(float newRadius) {
    PhysicsObject->Require<CircleCollider2D>().SetRadius(newRadius);
}

bool KillSawSawPart::TryInteract(SkimmoNetworkBird& bird, bool, bool, const Collision2D*, Collider2D*) {
    bird.TryKillBird(DeathCause::KILLSAW);
    return true;
}

} // namespace pw
