/*
 * Sends a bird that touches one portal out in front of its linked one. Contact point and velocity
 * are taken into the entry's frame, reversed, and brought out through the exit's frame.
 */
#include "Scripts/Gameplay/Simulation/Nodes/PortalNode.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

void PortalNode::OnCreated() {
    LevelNode::OnCreated();

    // A portal that faces up stands clear of the terrain's drawn top face, which is this deep.
    constexpr float TopFaceDepth = 1.4f;
    // This is 1 at a rotation of 90 degrees, which shifts the collider by 0.75, and 0 when facing
    // sideways or down, which leaves 0.05.
    const float facingUp = Clamp01(std::sin(PhysicsObject->Rotation() * DegreesToRadians));
    auto& collider = PhysicsObject->Require<EdgeCollider2D>();
    collider.SetSegment({0, -Radius}, {0, Radius});
    collider.SetOffset({facingUp * TopFaceDepth / 2 + 0.05f, 0});
}

bool PortalNode::TryInteract(SkimmoNetworkBird& bird, bool, bool, const Collision2D* collision, Collider2D*) {
    if (!collision || collision->Contacts.empty() || !LinkedPortal)
        return false;
    if (collision->Contacts.size() > 1)
        Log::Warning("Portal assumes 1 contact but got {0}", collision->Contacts.size());

    const Affine intoEntry = PhysicsObject->LocalToWorld().Inverse();
    const Affine outOfExit = LinkedPortal->PhysicsObject->LocalToWorld();
    // A share of the half-length: contact at 1 of 2.5 gives 0.4, so an exit of radius 5 puts the
    // bird at -2.
    const float along = Radius > 0 ? intoEntry.Point(collision->Contacts.front().Point).Y / Radius : 0;
    // The gap of a bird's diameter plus 1 keeps it from touching the exit at once and going
    // straight back.
    const Vec2 position = outOfExit.Point({2 * bird.BirdCollider().Radius() + 1, -LinkedPortal->Radius * along});
    const Vec2 velocity = outOfExit.Vector(-intoEntry.Vector(bird.LastVelocity()));

    const RigidBody2D& body = bird.BirdRigidBody();
    bird.TraversePortal(
        SkimmoBirdPosition::Free(position, bird.FacingDirection(), velocity, body.AngularVelocity(), body.Rotation()));
    return true;
}

} // namespace pw
