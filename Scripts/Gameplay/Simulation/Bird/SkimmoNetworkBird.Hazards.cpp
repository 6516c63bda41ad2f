/*
 * Handles what interrupts or ends a flight: contacts, zones, deaths and cup entries. The server
 * decides deaths and finishes and sends them out, while a player's own peer also predicts its
 * bird's death, so KillBird may run several times for one death and has to tell repeats apart. A
 * death drops later inputs and queued repositions, after which the server arranges a comeback or a
 * new round. Replays go through the same state changes, but the messages are sent only for the
 * present tick.
 */
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

#include "Platform/Physics/Physics2D.h"
#include "Scripts/DataManagement/Match/SkimmoMatchDetails.h"
#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Match/MatchScreen.h"
#include "Scripts/Gameplay/Simulation/Nodes/ILevelNode.h"

namespace pw {

using enum GameState;

namespace {

/// Water takes all but this much of a bird's speed.
constexpr float SinkingSpeedFactor = 0.125f;

bool IsSinglePlayer() {
    return SkimmoNetworkGameManager::MatchDetails().GameMode == SkimmoGameModeType::SinglePlayer;
}

} // namespace

// The node acts first and may stick or kill the bird, so the flight state and IsStuck are read
// only afterwards. Read earlier, they would make a bird that sticky ground has just caught start
// dropping. A contact without a node counts as a bump.
void SkimmoNetworkBird::OnContactBegin(const Collision2D& collision) {
    ILevelNode* node = collision.Collider.Sibling<ILevelNode>();
    const bool isLocalPlayer = IsLocalPlayersBird();
    if (node)
        node->TryInteract(*this, IsServer(), isLocalPlayer, &collision, nullptr);

    const bool isOnTheWing = _currentFlightState == FlightState::FLAPPING || IsManeuvering(_currentFlightState);
    const bool isBump = !(node && node->IsPortal());
    if (isOnTheWing && isBump && !IsStuck() && _remainingStickyImmunityFrames < 1 && !IsOnGreen())
        SetCurrentFlightState(FlightState::DROPPING);

    if (_captureCollisions)
        CaptureCollision();
    if (isBump && isLocalPlayer && _game->IsSimulatingPresent())
        LocalBirdImpactEvent.Raise(collision.ImpactVelocity);
}

void SkimmoNetworkBird::OnContactStay(const Collision2D& collision) {
    if (ILevelNode* node = collision.Collider.Sibling<ILevelNode>())
        node->TryContinuousInteract(*this, IsServer(), IsLocalPlayersBird(), &collision);
}

void SkimmoNetworkBird::OnZoneEnter(Collider2D& other) {
    // A bird that is put back inside a zone has had its effect already: the record says how that went.
    if (ILevelNode* node = other.Sibling<ILevelNode>(); node && !Physics2D::IsResyncing())
        node->TryInteract(*this, IsServer(), IsLocalPlayersBird(), nullptr, &other);
    // Told even in a resync, as it is of exits, so that zones keep up with where the bird is.
    if (ILevelZone* zone = other.Sibling<ILevelZone>())
        zone->OnZoneEntered(*this);
}

void SkimmoNetworkBird::OnZoneStay(Collider2D& other) {
    if (ILevelZone* zone = other.Sibling<ILevelZone>())
        zone->OnZoneStayed(*this);
}

void SkimmoNetworkBird::OnZoneExit(Collider2D& other) {
    if (ILevelZone* zone = other.Sibling<ILevelZone>())
        zone->OnZoneExited(*this);
}

// True means that the bird could die, not that it died here: a guest gets true for another
// player's bird but changes nothing.
bool SkimmoNetworkBird::TryKillBird(DeathCause cause) {
    if (_gameStateFlags == UNDEFINED || HasAny(_gameStateFlags, INVULNERABLE | DEAD | FINISHED))
        return false;

    const int tick = _game->CurrentlySimulatingTick();
    if (IsServer() || IsLocalPlayersBird())
        KillBird(cause, tick);
    if (IsServer()) {
        // Has to follow KillBird, which empties the reposition queue and would take the comeback
        // with it.
        ArrangeComeback(tick);
        if (_game->IsSimulatingPresent())
            BirdWasKilledRpc(cause, tick);
    }
    return true;
}

void SkimmoNetworkBird::KillBird(DeathCause cause, int tick) {
    // Checked before anything changes, as the cause may have come in a message.
    if (cause < DeathCause::BOUNDARY || cause > LastValueOf(cause))
        throw ArgumentOutOfRangeException("A bird cannot die of this.", "cause");

    SetStateFlag(DEAD);
    UnsetStateFlag(ACTIVE);
    DropInputsAfter(tick);
    SetCurrentFlightState(FlightState::NOMINAL);
    _repositionsQueue.clear();
    if (cause == DeathCause::WATER) {
        _body->SetVelocity(_body->Velocity() * SinkingSpeedFactor);
        _body->SetGravityScale(SinkingGravity);
    } else {
        Halt();
    }
    if (_game->PredictionInProgress())
        return;

    // One death is heard of several times: predicted, replayed, and confirmed by the server.
    const bool isNewDeath =
        !_birdLastKilledTick || std::abs(std::int64_t{tick} - *_birdLastKilledTick) > _game->TickRate();
    // Reports no more than a second apart count as one death: at 60 ticks a second, 100 and 160
    // are the same death and 161 is a new one. Repeats move this tick on too.
    _birdLastKilledTick = tick;
    // The rollback before a replay took the stroke back.
    if (isNewDeath || _game->IsResimulating())
        DoStrokePenalty();
    if (isNewDeath)
        BirdWasKilledEvent.Raise(cause, tick);
}

// DEAD has to be tested before KillBird sets it, or a death that was not predicted would never be
// replayed.
void SkimmoNetworkBird::OnDeathSent(DeathCause cause, int tick) {
    // Unless it was predicted, the bird has flown on since.
    if (!IsStateFlagSet(DEAD) && _game->GetTickRecord(tick))
        QueueUpResim(tick);
    _news.DeathTick = tick;
    _news.Cause = cause;
    KillBird(cause, tick);
}

// The input of `tick` itself may have led to this, and a replay needs it to get here again. Nor may a replay or a
// look-ahead drop anything, as the real ticks could turn out otherwise.
void SkimmoNetworkBird::DropInputsAfter(int tick) {
    if (_game->IsSimulatingPresent())
        _flapInputQueue.RemoveAfter(tick);
}

// In single player, a bird whose last good position is still the tee gets a new round instead.
// Otherwise the comeback is a warp: after a death on tick 100 with a delay of 60 ticks, the bird
// is WARPING on 160 and ACTIVE on 161.
void SkimmoNetworkBird::ArrangeComeback(int killTick) {
    const bool hasLanded = !HasAny(_lastGoodPosition.AssociatedFlags, ON_TEE);
    if (hasLanded || !IsSinglePlayer())
        QueueReposition(_lastGoodPosition, killTick + ToTicks(RespawnSeconds), true, ACTIVE | INVULNERABLE, DEAD);
    else if (_game->IsSimulatingPresent())
        SinglePlayerRestartRoundRoutine();
}

Routine SkimmoNetworkBird::SinglePlayerRestartRoundRoutine() {
    co_await Delay(RespawnSeconds);
    if (GameTypeManager* rules = GameTypeManager::Singleton())
        rules->RestartRound();
}

// Replacing all of _news also drops a death or finish noted in the last round. A restart still
// waiting out its delay is stopped, so that it cannot cut the new round short.
void SkimmoNetworkBird::OnKickoffPlay() {
    _news = {.KickOffTick = _game->PresentTick()};
    if (IsServer() && IsSinglePlayer())
        StopAllRoutines();
}

// Ignored while dead, so that nothing a sinking bird touches becomes a place to come back to.
void SkimmoNetworkBird::UpdateLastGoodPosition(const SkimmoBirdPosition& newGoodPosition) {
    if (!IsStateFlagSet(DEAD))
        _lastGoodPosition = newGoodPosition;
}

void SkimmoNetworkBird::OnCupTriggeredServer(ObjectId networkId, bool isSwish) {
    if (networkId != NetworkObjectId())
        return;

    Log::Info("Bird:{0} entered cup", networkId);
    Finish();
    // Comes before the announcement, so that the count sent out already has the swish taken off.
    if (isSwish)
        DoSwish();
    DropInputsAfter(_game->CurrentlySimulatingTick());
    if (_game->IsSimulatingPresent()) {
        AnnounceCupEntry(_flapCount, isSwish);
        SendBirdEnteredCupRpc(networkId, _flapCount, isSwish);
    }
}

// The count announced is the one the server sent; _flapCount is not changed here.
void SkimmoNetworkBird::OnCupEntrySent(ObjectId, int flapCount, bool didSwish) {
    _news.FinishTick = _game->PresentTick();
    Finish();
    _flapInputQueue.Clear();
    _repositionsQueue.clear();
    _localInputState = FlapInput::State::NONE_DOWN;
    AnnounceCupEntry(flapCount, didSwish);
}

// FINISHED makes OnSkimmoPostPhysics hold the bird in place and TryKillBird refuse to kill it.
void SkimmoNetworkBird::Finish() {
    SetStateFlag(FINISHED);
    UnsetStateFlag(ACTIVE);
    SetCurrentFlightState(FlightState::NOMINAL);
}

void SkimmoNetworkBird::AnnounceCupEntry(int flapCount, bool didSwish) {
    BirdEnteredCupEvent.Raise(flapCount, didSwish);
    if (IsLocalPlayersBird())
        MatchScreen::HideTouchControlsEvent.Raise(false);
}

void SkimmoNetworkBird::DoSwish() {
    Log::Info("SWISH");
    // Under LowestFlaps, a swish on the third flap counts as 2.
    if (SkimmoNetworkGameManager::MatchDetails().GameType == SkimmoGameType::LowestFlaps)
        SetFlapCount(_flapCount - 1);
}

void SkimmoNetworkBird::OnGhostCupTriggered(SkimmoNetworkBird& bird) {
    if (&bird == this)
        BirdEnteredGhostHole.Raise();
}

} // namespace pw
