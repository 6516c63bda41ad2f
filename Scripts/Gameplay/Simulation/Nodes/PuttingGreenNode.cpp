/*
 * Keeps a bird's list of the greens it is in and notes whether a cup overlaps this one.
 */
#include "Scripts/Gameplay/Simulation/Nodes/PuttingGreenNode.h"

#include "Platform/Physics/Physics2D.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/GoalCupNode.h"

namespace pw {

void PuttingGreenNode::OnCreated() {
    if (SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton())
        game->LevelLoadedEvent.Subscribe(this, &PuttingGreenNode::LookForCup);
}

void PuttingGreenNode::OnStarted() {
    // The load event may have passed before this object subscribed, so a level that is already
    // loaded is searched here.
    if (const SkimmoNetworkGameManager* game = SkimmoNetworkGameManager::Singleton(); game && game->LevelIsLoaded())
        LookForCup();
}

void PuttingGreenNode::LookForCup() {
    for (Collider2D* other : Physics2D::OverlapCollider(Require<Collider2D>())) {
        if (other->Sibling<GoalCupNode>())
            _doesIntersectGoalCupNode = true;
    }
}

void PuttingGreenNode::OnZoneEntered(SkimmoNetworkBird& bird) {
    bird.InPuttingGreens.push_back(this);
}

void PuttingGreenNode::OnZoneExited(SkimmoNetworkBird& bird) {
    // Greens can overlap, and a bird that leaves one while in another is still on a green. The
    // entry goes first, so that the list is empty only when no green is left.
    std::erase(bird.InPuttingGreens, this);
    if (bird.InPuttingGreens.empty())
        bird.OnGreenExit();
    else
        Log::Info("{0} left a green but still in {1} other green", bird.NetworkObjectId(), bird.InPuttingGreens.size());
}

} // namespace pw
