/*
 * Registers the newest level as the current one and builds a bird's start from its tee.
 */
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"

namespace pw {
namespace {

Ref<LevelManager> s_current;

} // namespace

LevelManager* LevelManager::Current() {
    return s_current;
}

void LevelManager::OnCreated() {
    s_current = this;
    if (!TeeBox)
        TeeBox = Object().FindDescendant(TeeName);
}

SkimmoBirdPosition LevelManager::InitialSpawnPosition() const {
    if (!TeeBox)
        Log::Error("Level '{0}' has no tee.", Name());
    const Vec2 position = (TeeBox ? *TeeBox : Object()).Position();
    // The bird starts at rest: no velocity, no spin and a rotation of 0.
    return SkimmoBirdPosition::Free(position, InitialSpawnDirection, {}, 0, 0, GameState::ON_TEE);
}

} // namespace pw
