/*
 * Reports a bird that reaches the cup, on the server and only until the bird is flagged as
 * finished.
 */
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"

#include "Platform/Physics/Physics2D.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

namespace pw {

bool GoalCupNode::TryInteract(SkimmoNetworkBird& bird, bool isServer, bool, const Collision2D*, Collider2D*) {
    if (!isServer || bird.IsStateFlagSet(GameState::FINISHED))
        return false;

    const float timeScale = SkimmoNetworkGameManager::Singleton()->GameTimeScale();
    // Gravity points down, so the limit is negative: with -10, a time scale of 1 and a minimum
    // fall of 0.5 seconds it is -5, and a bird at -6 swishes.
    const float swishVelocity = Physics2D::Gravity().Y * (timeScale * MinimumFreefallTimeForSwish);
    if (_flag && _flag->IsGhostHole)
        GhostCupTriggeredEvent.Raise(bird);
    CupTriggeredEvent.Raise(bird.NetworkObjectId(), bird.BirdRigidBody().Velocity().Y < swishVelocity);
    return true;
}

} // namespace pw
