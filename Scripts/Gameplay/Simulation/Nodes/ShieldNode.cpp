/*
 * Reads and writes the radius straight on the physics object's circle collider, so no second copy
 * can disagree.
 */
#include "Scripts/Gameplay/Simulation/Nodes/ShieldNode.h"

#include "Platform/Physics/Collider2D.h"

namespace pw {

float ShieldNode::Radius() const {
    return PhysicsObject->Require<CircleCollider2D>().Radius();
}

void ShieldNode::SetRadius(float radius) {
    PhysicsObject->Require<CircleCollider2D>().SetRadius(radius);
}

} // namespace pw
