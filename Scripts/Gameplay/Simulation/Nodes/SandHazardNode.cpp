/*
 * Brings a bird to rest where it touched, and makes that same spot its last good position.
 */
#include "Scripts/Gameplay/Simulation/Nodes/SandHazardNode.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

bool SandHazardNode::TryInteract(SkimmoNetworkBird& bird, bool, bool, const Collision2D* collision, Collider2D*) {
    RigidBody2D& body = bird.BirdRigidBody();
    if (collision) {
        // Lifts the centre one radius off the surface, so that the bird just touches it. This must
        // come before the position is read for the rest below.
        const auto& [point, normal] = collision->Contacts.front();
        body.SetPosition(point + normal * bird.BirdCollider().Radius());
    }

    const auto rest = SkimmoBirdPosition::Free(body.Position(), bird.FacingDirection());
    bird.Reposition(rest, SkimmoNetworkBird::NextTick, false);
    bird.UpdateLastGoodPosition(rest);
    return true;
}

} // namespace pw
