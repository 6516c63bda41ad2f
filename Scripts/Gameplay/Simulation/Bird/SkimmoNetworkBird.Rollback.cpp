/*
 * Turns the live bird into a tick record and back, so that the tick loop can rewind it and step it
 * again. What a record lacks is worked out after a reset, and news heard between ticks is applied
 * again during the replay. The bird also keeps one pending window of ticks, from
 * _requestedSimStartTick to _requestedSimEndTick, which the queue methods set, the collision
 * capture reads and completion clears.
 */
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"

namespace pw {

SkimmoBirdTickRecord SkimmoNetworkBird::CreateTickRecord(int recordTick) const {
    SkimmoBirdTickRecord record{
        .ControllingClientId = ControllingPlayerId(),
        .NetworkId = NetworkObjectId(),
        .MostRecentFlapTick = _mostRecentFlapTick,
        .GlidePhysicsStartTick = _glidePhysicsStartTick,
        .Position = MeasurePosition(),
        .FlapCount = _flapCount,
        .ProcessedInputState = _processedInputState,
        .GameStateFlags = _gameStateFlags,
        .CurrentFlightState = _currentFlightState,
        .FacingDirection = _facingDirection,
        .StickyImmuneFrameCount = _remainingStickyImmunityFrames,
        .Memory = BirdMemory{_lastGoodPosition, _lastProcessedInputId, _trackedGlideStartTick, _wasDivingUp}};
    // The test is strict: a record of tick 50 leaves out a move due at 50 and keeps one due at 51.
    std::ranges::copy_if(_repositionsQueue, std::back_inserter(record.RepositionQueue),
                         [recordTick](const RepositionInfo& info) { return info.Tick > recordTick; });
    return record;
}

void SkimmoNetworkBird::ResetToTickRecord(const SkimmoBirdTickRecord& record) {
    SetPositionInternal(record.Position);
    _remainingStickyImmunityFrames = record.StickyImmuneFrameCount;
    _glidePhysicsStartTick = record.GlidePhysicsStartTick;
    _mostRecentFlapTick = record.MostRecentFlapTick;
    SetFlapCount(record.FlapCount);
    _processedInputState = record.ProcessedInputState;
    SetStateFlagsToState(record.GameStateFlags);
    SetCurrentFlightState(record.CurrentFlightState);
    SetFacingDirection(record.FacingDirection);
    _repositionsQueue = record.RepositionQueue;
    // Comes after the flags are restored, since it reads them to choose the body's type and
    // gravity.
    RestoreBodyType();

    if (const auto& memory = record.Memory) {
        _lastGoodPosition = memory->LastGoodPosition;
        _lastProcessedInputId = memory->LastProcessedInputId;
        _trackedGlideStartTick = memory->TrackedGlideStartTick;
        _wasDivingUp = memory->WasDivingUp;
    }
}

// No record holds the body's type or weight. A bird that is neither held nor in play shows them by moving or not: it
// is either sinking or falling after the round, or it stopped where it died.
void SkimmoNetworkBird::RestoreBodyType() {
    const bool isMoving = _body->Velocity() != Vec2() || _body->AngularVelocity() != 0;
    const bool isDynamic = !IsHeldInPlace() && (IsStateFlagSet(GameState::ACTIVE) || isMoving);
    _body->SetBodyType(isDynamic ? BodyType2D::Dynamic : BodyType2D::Kinematic);
    _body->SetGravityScale(IsStateFlagSet(GameState::DEAD) ? SinkingGravity : _skimmoBallData.StandardGravity);
}

BirdBodyState SkimmoNetworkBird::BodyState() const {
    return {_body->BodyType(), _body->GravityScale()};
}

void SkimmoNetworkBird::RestoreBodyState(const BirdBodyState& state) {
    _body->SetBodyType(state.Type);
    _body->SetGravityScale(state.GravityScale);
}

// Without this, any replay would take back a kick-off, a death or a finish until the server's next record.
void SkimmoNetworkBird::RepeatNews(int tick) {
    // A kick-off or a finish is repeated in one tick only: news of tick 40 is applied when tick 41
    // runs.
    if (_news.KickOffTick == tick - 1 && !IsStateFlagSet(GameState::DEAD))
        SetStateFlag(GameState::ACTIVE);
    // An empty DeathTick passes the first comparison, as an empty optional is less than any value,
    // but fails the second, so it is not dereferenced. At 60 ticks a second, a death at tick 100
    // is repeated from tick 101 to 159 unless the bird is already dead.
    if (_news.DeathTick < tick && _news.DeathTick > tick - ToTicks(RespawnSeconds) && !IsStateFlagSet(GameState::DEAD))
        KillBird(_news.Cause, *_news.DeathTick);
    if (_news.FinishTick == tick - 1)
        Finish();
}

// A bird that is not in the record keeps its state, but not what it planned in the ticks being taken back.
void SkimmoNetworkBird::OnTickReset(const SkimmoGameTickRecord& record) {
    // Goes by when a move was planned, not when it is due: on a reset to tick 30, one planned at
    // 29 for 35 stays.
    std::erase_if(_repositionsQueue, [&](const RepositionInfo& info) { return info.TickCreated >= record.tick; });
    _disallowRepositionQueueThisTick = true;
}

void SkimmoNetworkBird::QueuePredictiveSimulation(int tick) {
    _requestedSimEndTick = tick;
    // NoTick is the largest int, so with nothing pending the present tick wins the minimum.
    _requestedSimStartTick = std::min(_requestedSimStartTick, _game->PresentTick());
    _game->QueuePredictiveSimulation(tick);
}

void SkimmoNetworkBird::QueueUpResim(int tick) {
    const int present = _game->PresentTick();
    _requestedSimStartTick = std::min(_requestedSimStartTick, tick);
    // NoTick would win the maximum, so an unset end is handled apart. With the present at 200 and
    // a look-ahead to 260 pending, a resimulation from 190 makes the window 190 to 260.
    _requestedSimEndTick = _requestedSimEndTick == NoTick ? present : std::max(_requestedSimEndTick, present);
    _game->QueueResimulation(_requestedSimStartTick);
}

void SkimmoNetworkBird::OnSimStart(int) {
    if (_requestedSimStartTick == NoTick)
        return;
    _simCollisions.clear();
    _captureCollisions = true;
}

void SkimmoNetworkBird::CaptureCollision() {
    if (_game->TickRecords().empty())
        return;
    const SkimmoGameTickRecord& newest = _game->TickRecords().back();
    const SkimmoBirdTickRecord* own = newest.GetBirdTickRecordForBirdId(NetworkObjectId());
    // The start tick is left out and the end tick counts: a window of 200 to 260 takes records 201
    // to 260.
    if (own && newest.tick > _requestedSimStartTick && newest.tick <= _requestedSimEndTick)
        _simCollisions.push_back({newest.tick, *own});
}

void SkimmoNetworkBird::OnPredictionComplete(const SkimmoGameTickRecord& record) {
    if (record.tick != _requestedSimEndTick)
        return;

    const SkimmoBirdTickRecord* own = record.GetBirdTickRecordForBirdId(NetworkObjectId());
    if (!own)
        Log::Error("Prediction complete but unable to find bird tick record in game record. Something bad has probably "
                   "happened.");
    // Has to come before the event, or a listener that asks for its next look-ahead there would
    // have that request wiped. The collected bumps survive this call until the next requested run
    // starts.
    ForgetRequestedSimulation();
    BirdSimulationCompleteEvent.Raise(record.tick, own ? *own : SkimmoBirdTickRecord(), _simCollisions);
}

void SkimmoNetworkBird::OnSimComplete(const SkimmoGameTickRecord&) {
    ForgetRequestedSimulation();
}

void SkimmoNetworkBird::OnRealTimeTickStart(int) {
    _captureCollisions = false;
}

void SkimmoNetworkBird::ForgetRequestedSimulation() {
    _captureCollisions = false;
    _requestedSimStartTick = NoTick;
    _requestedSimEndTick = NoTick;
}

} // namespace pw
