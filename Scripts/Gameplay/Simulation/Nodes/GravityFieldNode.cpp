/*
 * Lists this field on a bird for as long as it is inside, and pushes the bird along the box's y
 * axis on each stayed call unless it is invulnerable.
 */
#include "Scripts/Gameplay/Simulation/Nodes/GravityFieldNode.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

Vec2 GravityFieldNode::Size() const {
    return PhysicsObject->Require<BoxCollider2D>().Size();
}

void GravityFieldNode::SetSize(Vec2 size) {
    PhysicsObject->Require<BoxCollider2D>().SetSize(size);
}

Vec2 GravityFieldNode::Force() const {
    const Vec2 up = PhysicsObject->LocalToWorld().YAxis.Normalized();
    // Strength 50 gives 2 * 4.25 = 8.5. Below 5 the floor of 0.2 holds, so even 0 pushes with
    // 0.85.
    return up * (std::max(static_cast<float>(Strength) / 25, 0.2f) * 4.25f);
}

void GravityFieldNode::OnZoneEntered(SkimmoNetworkBird& bird) {
    bird.InGravityFields.push_back(this);
}

void GravityFieldNode::OnZoneStayed(SkimmoNetworkBird& bird) {
    if (!bird.IsStateFlagSet(GameState::INVULNERABLE))
        bird.BirdRigidBody().AddForce(Force());
}

void GravityFieldNode::OnZoneExited(SkimmoNetworkBird& bird) {
    std::erase(bird.InGravityFields, this);
}

} // namespace pw
