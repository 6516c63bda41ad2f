#include "Scripts/Gameplay/Simulation/Nodes/LevelBoundsNode.h"

#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

namespace pw {

void LevelBoundsNode::SetLevelBounds(const Rect& bounds) {
    _levelBounds = bounds;
    const auto& [min, max] = bounds;
    // Clockwise, so that the walls face inward.
    Require<EdgeCollider2D>().SetChains({{.Points = {min, {min.X, max.Y}, max, {max.X, min.Y}}, .IsLoop = true}});
}

bool LevelBoundsKill::TryInteract(SkimmoNetworkBird& bird, bool, bool, const Collision2D* collision, Collider2D*) {
    const auto isFloor = [](const ContactPoint2D& contact) { return contact.Normal.Y > 0.5f; };
    if (!collision || std::ranges::none_of(collision->Contacts, isFloor))
        return false;
    bird.TryKillBird(DeathCause::BOUNDARY);
    return true;
}

// Walls and floor are one collider, so a bird that slides down a wall reaches the floor with no new contact.
bool LevelBoundsKill::TryContinuousInteract(SkimmoNetworkBird& bird, bool isServer, bool isLocalPlayer,
                                            const Collision2D* collision) {
    return TryInteract(bird, isServer, isLocalPlayer, collision, nullptr);
}

} // namespace pw
