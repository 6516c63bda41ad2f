#include "Scripts/Gameplay/Simulation/Nodes/KillSawNode.h"

#include "Platform/Physics/Physics2D.h"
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

// A bird that rolled into the blade comes back touching it. It has to be let go, or it would die there for ever.
void KillSawSawPart::OnZoneStayed(SkimmoNetworkBird& bird) {
    const Vec2 hub = Object().Position();
    const RigidBody2D& body = bird.BirdRigidBody();
    const float innerRadius = Require<CircleCollider2D>().Radius() - bird.BirdCollider().Radius();
    const bool startedAtTheRim = Distance(bird.LastGoodPosition().WorldPosition, hub) > innerRadius;
    const bool isBackingAway = (body.Position().X - hub.X) * body.Velocity().X > 0;
    if (!Physics2D::IsResyncing() && !(startedAtTheRim && isBackingAway))
        bird.TryKillBird(DeathCause::KILLSAW);
}

} // namespace pw
