/*
 * Keeps a bird that is drawn in the past moving smoothly, whatever late inputs and replays do to
 * its history. The tick handler resizes the renderer buffer, the input handlers ask the simulation
 * for a look-ahead, and the finished look-ahead becomes a queue of timed jobs. Each frame
 * FollowTicks has to feed the path before SmoothedPosition reads it. A running job overrides the
 * path but is written back into it, so the path takes over from the place where the last job left
 * the bird.
 */
#include "Scripts/Gameplay/Presentation/Bird/SkimmoClientBird.h"

#include "Platform/Net/NetworkManager.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainNode.h"

namespace pw {

namespace {

// A buffer of 60 ticks is empty after 20 ticks of draining, or later if running jobs refuse the
// shift.
constexpr int MostTicksDrainedAtOnce = 3;

} // namespace

bool SkimmoClientBird::IsDrawnFromRecords() const {
    return !_isLocalPlayer && !_networkBird->IsServer();
}

// Asks the simulated bird as it is now, not the drawn tick. Being stuck is tested first, since the
// cached terrain is followed without a check of its own.
bool SkimmoClientBird::IsOnMovingTerrain() const {
    return _networkBird->IsStuck() && _networkBird->CachedStickyTerrainInteraction()->Terrain().DoesMove();
}

void SkimmoClientBird::OnSkimmoNetworkTick() {
    if (!_networkBird || !_game)
        return;
    _currentRealtimeTick = LocalTick();
    ++_ticksSinceLastFrame;
    _rendererBufferModificationLastTick = 0;

    // A look-ahead goes unanswered if the level is unloaded first.
    if (_queuedPrediction && _currentRealtimeTick > _queuedPrediction->EndTick)
        _queuedPrediction.reset();
    // The awaited end tick was counted from the drawn tick, so the buffer keeps its size until the
    // answer comes or is overdue.
    if (_queuedPrediction)
        return;

    const int target = TargetRendererBufferTicks();
    int change = 0;
    if (_drainRendererBuffer) {
        change = -std::min(_rendererBufferTicks, MostTicksDrainedAtOnce);
        // One more tick after the buffer is empty finds nothing to take and ends the draining.
        _drainRendererBuffer = change != 0;
    } else if (target > _rendererBufferTicks && _currentRealtimeTick % 2 == 0) {
        // Growing by one holds the drawn tick still for a tick. Done on every second tick only, it
        // slows the bird to half speed instead of stopping it.
        change = 1;
    } else if (target < _rendererBufferTicks) {
        change = -1;
    }
    if (change != 0 && TryShiftJobs(double(change) / _game->TickRate())) {
        _rendererBufferTicks += change;
        _rendererBufferModificationLastTick = change;
    }
}

// Terrain is always drawn in the present, so a bird that rides it must be too.
int SkimmoClientBird::TargetRendererBufferTicks() const {
    if (!IsDrawnFromRecords() || IsOnMovingTerrain())
        return 0;
    // How far this peer's clock runs ahead of the server's: local tick 130 against server tick 118
    // asks for 12 ticks, if the maximum allows as many.
    const int lead = LocalTick() - _networkBird->Network()->ServerTime().Tick;
    return std::clamp(lead, 0, _game->MaximumRendererBufferTicks());
}

bool SkimmoClientBird::TryShiftJobs(double seconds) {
    if (_smoothingJobs.empty())
        return true;
    const SmoothingJob& running = _smoothingJobs.front();
    // Refused before anything is changed, so the caller can leave the buffer alone and try again
    // on a later tick.
    if (running.StartTime > Time::Now() || running.EndTime + seconds < Time::Now())
        return false;

    for (SmoothingJob& job : _smoothingJobs) {
        // The running job is partly drawn already and keeps its start; only its end moves. Those
        // behind it move whole, so that each still begins where the one before ends.
        if (&job != &running)
            job.StartTime += seconds;
        job.EndTime += seconds;
    }
    return true;
}

// The path should go on from the tick that many before the drawn one. If the history has the bird elsewhere then,
// either a replay has rewritten it or the buffer has changed.
void SkimmoClientBird::FollowTicks(const DrawnTick& drawn) {
    // A frame may cover no tick or several, and each is counted once. With 2 ticks since the last
    // frame and tick 100 drawn, the path is compared with the record of tick 98.
    const int ticks = std::exchange(_ticksSinceLastFrame, 0);
    if (const SkimmoBirdTickRecord* shown = ticks > 0 ? RecordAt(drawn.Tick - ticks) : nullptr)
        _path.Correct(shown->Position.WorldPosition);
    _path.Advance(drawn.Position, ticks);
}

Vec2 SkimmoClientBird::SmoothedPosition(Vec2 target) {
    const float phase = _networkBird->Network()->LocalTime().TickPhase();
    if (const std::optional<Vec2> position = RunSmoothingJobs(target)) {
        _path.Divert(*position, phase);
        return _path.PositionAt(phase);
    }
    _lastRenderedSmoothingType = IsOnMovingTerrain() ? SmoothingType::STUCK : SmoothingType::NONE;
    // An error is only worth easing out while somebody can see the bird.
    if (IsVisible())
        _path.Settle(Time::DeltaTime());
    else
        _path.DropError();
    return _path.PositionAt(phase);
}

std::optional<Vec2> SkimmoClientBird::RunSmoothingJobs(Vec2 target) {
    const double now = Time::Now();
    // A long frame can outlast several short jobs.
    while (!_smoothingJobs.empty() && _smoothingJobs.front().EndTime < now)
        _smoothingJobs.erase(_smoothingJobs.begin());
    _debugTargetIsGreen = _smoothingJobs.empty();
    if (_smoothingJobs.empty())
        return std::nullopt;

    const SmoothingJob& job = _smoothingJobs.front();
    _lastRenderedSmoothingType = job.IsPredictiveSmoothing ? SmoothingType::PREDICTIVE : SmoothingType::FRAME_BY_FRAME;
    if (now < job.StartTime)
        return _lastRenderedPosition;
    if (!job.IsPredictiveSmoothing)
        return Chase(target, float(now - job.StartTime));
    _debugSmoothingTargetPosition = job.TargetPosition;
    const FlightState flight = VisualFlightState();
    return job.PositionAt(now, flight == FlightState::BRAKING || flight == FlightState::DIVING);
}

std::optional<Vec2> SkimmoClientBird::Chase(Vec2 target, float elapsed) {
    Log::Warning("Client {0} is using frame-by-frame smoothing, which is janky and typically shouldn't happen. If "
                 "you're seeing this often something is probably wrong!",
                 _networkBird->OwnerClientId());
    const float distance = Distance(_lastRenderedPosition, target);
    if (distance <= MinFrameByFrameSmoothingDistance && elapsed >= MinFrameByFrameSmoothingTime) {
        // This destroys the job that the caller still refers to, so the caller must return without
        // touching it again.
        _smoothingJobs.erase(_smoothingJobs.begin());
        _debugTargetIsGreen = true;
        return std::nullopt;
    }
    _debugSmoothingTargetPosition = target;
    const float timeLeft = TargetFrameByFrameCorrectionSmoothTime - elapsed;
    // Far targets are approached by a smaller share: at distance 4, with 0.2 s left and a frame of
    // 0.02 s, it is 0.02 / 0.2 / 2 = 0.05. With no time left the whole way is taken at once.
    const float share = timeLeft > 0 ? Time::DeltaTime() / timeLeft / std::max(std::sqrt(distance), 1.f) : 1;
    return Lerp(_lastRenderedPosition, target, share);
}

int SkimmoClientBird::PredictionTicks() const {
    return CeilToInt(TargetPredictiveCorrectionSmoothTime * float(_game->TickRate()));
}

void SkimmoClientBird::OnRemotePlayerInputReceived(const FlapInput& input) {
    if (!IsDrawnFromRecords() || IsFiguringItselfOut() || (IsOnMovingTerrain() && !input.DidFlap()))
        return;
    const int drawnTick = LocalTick() - _rendererBufferTicks;
    // An input for a tick not drawn yet will be in the records by then. A running job was
    // predicted without it, though, and has to be replaced.
    if (input.tick > drawnTick && _smoothingJobs.empty())
        return;

    _queuedPrediction = {.InputTick = input.tick, .EndTick = drawnTick + PredictionTicks() + 1};
    _networkBird->QueuePredictiveSimulation(_queuedPrediction->EndTick);
}

void SkimmoClientBird::OnRemotePlayerInputCorrected(const FlapInput& newInput, const FlapInput& oldInput, int) {
    // The flight differs from the earlier of the two ticks onwards.
    OnRemotePlayerInputReceived(newInput.tick < oldInput.tick ? newInput : oldInput);
}

// The path runs from bump to bump, each stretch taking its share of the time.
void SkimmoClientBird::OnBirdSimulationComplete(int tick, const SkimmoBirdTickRecord& endSimTickRecord,
                                                const std::vector<SimulatedCollision>& collisions) {
    // A newer input replaces the request, and the answer to the older one is dropped here unless
    // both end on the same tick.
    if (!_queuedPrediction || tick != _queuedPrediction->EndTick)
        return;
    int fromTick = std::exchange(_queuedPrediction, std::nullopt)->InputTick;
    const int span = tick - fromTick;
    _smoothingJobs.clear();

    if (endSimTickRecord.IsEmpty()) {
        Log::Error("Got default birdie tick record after simulation. Something probably went wrong. Using "
                   "non-predictive smoothing.");
        _smoothingJobs.push_back(
            {.StartTime = _lastRenderedTime, .EndTime = _lastRenderedTime + TargetFrameByFrameCorrectionSmoothTime});
        return;
    }

    const double interval = 1.0 / _game->TickRate();
    // Not a job to run, only the time and place from which the first stretch starts.
    SmoothingJob job{.EndTime = _lastRenderedTime, .TargetPosition = _lastRenderedPosition};
    const auto continueTo = [&](const SkimmoBirdTickRecord& record, double endTime) {
        job = {true, job.EndTime, endTime, job.TargetPosition, record.Position.WorldPosition};
        _smoothingJobs.push_back(job);
    };
    // With input tick 100, end tick 150 and 25 prediction ticks, a bump at tick 120 gets 20 * 25 /
    // 50 = 10 ticks. A bump whose share rounds down to 0 is skipped, and its ticks count towards
    // the next stretch.
    for (const SimulatedCollision& collision : collisions) {
        // A stretch that takes no time would be a jump.
        if (const int ticks = span > 0 ? (collision.Tick - fromTick) * PredictionTicks() / span : 0; ticks > 0) {
            continueTo(collision.Record, job.EndTime + interval * ticks);
            fromTick = collision.Tick;
        }
    }
    // Ends at a fixed time, so it also takes up what the rounding left over.
    continueTo(endSimTickRecord, _lastRenderedTime + interval * PredictionTicks());
}

// A bird from the past has met terrain that has moved on since: it must catch up with the present.
void SkimmoClientBird::OnContactBegin(Collider2D& other, const ContactPoint2D& contact) {
    const auto* terrain = other.Sibling<TerrainInteraction>();
    if (!terrain || !terrain->Terrain().DoesMove() || _networkBird->IsStuck())
        return;
    // The bird's centre lies one radius away from the point of contact.
    const Vec2 onSurface = contact.Point + contact.Normal * _networkBird->BirdCollider().Radius();
    _path.Divert(onSurface, _networkBird->Network()->LocalTime().TickPhase());
    Place(onSurface);
    // With no jobs left, nothing can refuse the shifts that the draining needs.
    _smoothingJobs.clear();
    _drainRendererBuffer = true;
}

} // namespace pw
