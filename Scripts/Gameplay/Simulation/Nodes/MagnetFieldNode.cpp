/*
 * Pushes or pulls a bird by its distance from the circle's centre, on each stayed call unless it
 * is invulnerable.
 */
#include "Scripts/Gameplay/Simulation/Nodes/MagnetFieldNode.h"

#include "Scripts/Gameplay/Simulation/Bird/GlobalGameplaySettings.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

float MagnetFieldNode::Radius() const {
    return PhysicsObject->Require<CircleCollider2D>().Radius();
}

void MagnetFieldNode::SetRadius(float radius) {
    PhysicsObject->Require<CircleCollider2D>().SetRadius(radius);
}

Vec2 MagnetFieldNode::ForceOn(Vec2 position, float mass) const {
    const Vec2 away = position - PhysicsObject->Position();
    const float distance = away.Length();
    // At the centre there is no direction to push in, and the division below would be by zero.
    if (distance <= 1e-5f)
        return {};
    const float strength = Strength * 100 * GlobalGameplaySettings::Instance().MagnetNodeStrengthMultiplier;
    // Strength 10 with a multiplier and mass of 1 gives 10 at distance 10 and 2.5 at distance 20.
    return away / distance * (strength * mass / (distance * distance));
}

void MagnetFieldNode::OnZoneStayed(SkimmoNetworkBird& bird) {
    RigidBody2D& body = bird.BirdRigidBody();
    if (!bird.IsStateFlagSet(GameState::INVULNERABLE))
        body.AddForce(ForceOn(body.Position(), body.AuthoredMass()));
}

} // namespace pw
