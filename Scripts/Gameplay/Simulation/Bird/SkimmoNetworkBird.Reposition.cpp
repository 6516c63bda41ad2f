/*
 * Places a bird directly: queued repositions, portals, and sticking to terrain or coming loose.
 * Requests become queue entries for a given tick, and ProcessReposition later applies the pose and
 * the flags together. _stickyTerrain and _currentPosition describe the stuck state between them,
 * so they have to change together, as they do in SetPositionInternal and UnStick.
 */
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"

namespace pw {

using enum GameState;

// A negative tick means the next one. Once a reposition has been processed, requests made through
// here are ignored until the next tick clears the flag, so what the bird touches where it lands
// cannot send it on at once.
void SkimmoNetworkBird::Reposition(const SkimmoBirdPosition& position, int tick, bool isWarp, GameState flagsToSet,
                                   GameState flagsToClear) {
    if (!_disallowRepositionQueueThisTick)
        QueueReposition(position, tick < 0 ? _game->CurrentlySimulatingTick() + 1 : tick, isWarp, flagsToSet,
                        flagsToClear);
}

void SkimmoNetworkBird::RepositionImmediate(const SkimmoBirdPosition& position, bool isWarp, GameState flagsToSet,
                                            GameState flagsToClear) {
    // An index, as adding entries may move the queue's storage. Only the first entry added is
    // taken out and run now; the second entry of a warp stays queued for the next tick.
    const std::ptrdiff_t first = std::ssize(_repositionsQueue);
    QueueReposition(position, _game->CurrentlySimulatingTick(), isWarp, flagsToSet, flagsToClear);
    const RepositionInfo now = _repositionsQueue[first];
    _repositionsQueue.erase(_repositionsQueue.begin() + first);
    ProcessReposition(now);
}

void SkimmoNetworkBird::QueueReposition(const SkimmoBirdPosition& position, int tick, bool isWarp, GameState flagsToSet,
                                        GameState flagsToClear) {
    const int now = _game->CurrentlySimulatingTick();
    if (isWarp) {
        const auto hidden = SkimmoBirdPosition::Free(position.WorldPosition, position.FacingDirection);
        // A warp takes two entries. Asked for on tick 50, it sets WARPING on 50, then on 51 gives
        // the bird its full position and clears WARPING.
        _repositionsQueue.push_back({tick++, hidden, WARPING, UNDEFINED, now});
        flagsToClear = flagsToClear | WARPING;
    }
    _repositionsQueue.push_back({tick, position, flagsToSet, flagsToClear, now});
}

void SkimmoNetworkBird::ApplyRepositions(int tick) {
    // By index: a listener of the flags may change the queue.
    for (std::size_t index = 0; index < _repositionsQueue.size(); ++index) {
        // Only an exact match is applied; an entry for an earlier tick is removed below without
        // effect. Entries for the same tick run in queue order, so the last one decides the pose.
        if (_repositionsQueue[index].Tick == tick)
            ProcessReposition(_repositionsQueue[index]);
    }
    // A replay takes its queue from the record that it starts from.
    std::erase_if(_repositionsQueue, [tick](const RepositionInfo& info) { return info.Tick <= tick; });
}

// Takes a copy, as a listener may change the queue while the entry is in use.
void SkimmoNetworkBird::ProcessReposition(RepositionInfo info) {
    _disallowRepositionQueueThisTick = true;
    SetPositionInternal(info.Position);
    // Clearing comes before setting, so a flag named in both ends up set. A respawn takes DEAD
    // away and adds ACTIVE and INVULNERABLE, and flags that it does not name stay.
    SetStateFlagsToState(info.Position.AssociatedFlags | info.FlagsToSet | (_gameStateFlags & ~info.FlagsToClear));
}

void SkimmoNetworkBird::SetPositionInternal(const SkimmoBirdPosition& position) {
    SetFacingDirection(position.FacingDirection);

    TerrainInteraction* terrain = nullptr;
    Vec2 target = position.WorldPosition;
    if (position.IsStuckToTerrain()) {
        terrain = TerrainInteraction::TryGet(position.StuckTerrainId);
        if (!terrain) {
            Log::Error("NetworkBird with owner {0} attempted to reposition to stuck terrain not found in level - "
                       "ignoring reposition...",
                       OwnerClientId());
            return;
        }
        // Worked out from where the terrain is now; the stored world position is not used for a
        // stuck bird.
        target = terrain->ToWorld().Point(position.PositionInTerrainSpace);
    }

    // Null for a free position, which is how a reposition releases a stuck bird.
    _stickyTerrain = terrain;
    _body->SetPose(target, position.Rotation);
    _body->SetVelocity(position.Velocity);
    _body->SetAngularVelocity(position.AngularVelocity);
    _currentPosition = position;
}

// A stuck bird keeps its stored place in terrain space instead of measuring it again, so rounding
// cannot make it creep.
SkimmoBirdPosition SkimmoNetworkBird::MeasurePosition() const {
    if (IsStuck())
        return SkimmoBirdPosition::Stuck(*_stickyTerrain, _currentPosition.PositionInTerrainSpace, _facingDirection,
                                         _body->Velocity(), _body->AngularVelocity(), _body->Rotation());
    return SkimmoBirdPosition::Free(_body->Position(), _facingDirection, _body->Velocity(), _body->AngularVelocity(),
                                    _body->Rotation());
}

// The event is raised at once, while the move itself waits in the queue.
void SkimmoNetworkBird::TraversePortal(const SkimmoBirdPosition& exitPosition) {
    Reposition(exitPosition, NextTick, true);
    BirdTraversedPortalEvent.Raise(_lastGoodPosition, exitPosition);
}

bool SkimmoNetworkBird::IsStuck() const {
    return _currentPosition.IsStuckToTerrain() && _stickyTerrain;
}

// A stuck bird counts as immune, so a further contact cannot shift it to another spot.
bool SkimmoNetworkBird::IsImmuneToSticky() const {
    return IsStuck() || _remainingStickyImmunityFrames > 0 ||
           HasAny(_gameStateFlags, INVULNERABLE | DEAD | ON_TEE | FINISHED);
}

TerrainInteraction* SkimmoNetworkBird::CachedStickyTerrainInteraction() const {
    return _stickyTerrain;
}

void SkimmoNetworkBird::StickToTerrain(Vec2 positionInTerrainLocalSpace, TerrainInteraction& terrainInteraction) {
    if (IsImmuneToSticky())
        return;

    const auto position = SkimmoBirdPosition::Stuck(terrainInteraction, positionInTerrainLocalSpace, _facingDirection);
    SetPositionInternal(position);
    UpdateLastGoodPosition(position);
    if (!_game->PredictionInProgress())
        BirdStuckChangedEvent.Raise(true);
}

void SkimmoNetworkBird::UnStick() {
    if (!IsStuck()) {
        Log::Error("Unstick called when not stuck! Ignoring...");
        return;
    }
    // Without this, the terrain that the bird is leaving could catch it again on the next contact.
    _remainingStickyImmunityFrames = ToTicks(_skimmoBallData.StickyImmunityTime);
    _stickyTerrain = nullptr;
    // Measured after the terrain is cleared, so that the result is a free position and no longer a
    // stuck one.
    _currentPosition = MeasurePosition();
    if (!_game->PredictionInProgress())
        BirdStuckChangedEvent.Raise(false);
}

} // namespace pw
