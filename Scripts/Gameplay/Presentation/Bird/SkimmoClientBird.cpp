/*
 * Turns the simulated bird into the one on screen, frame by frame. Simulation events mostly just
 * leave notes, such as queued warp ticks and the cause of death, which take effect when the drawn
 * tick reaches them. Each frame reads that tick from the records or from the live body, then
 * either warps the bird or places it at its smoothed position, and lastly announces the changed
 * state flags. The last rendered position, time and state are what the next frame and new
 * smoothing jobs start from, so the order of the steps matters.
 */
#include "Scripts/Gameplay/Presentation/Bird/SkimmoClientBird.h"

#include "Platform/Audio/AudioListener.h"
#include "Platform/Net/NetworkManager.h"
#include "Platform/Render/Particles/ParticleSystem.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Ui/Label.h"
#include "Scripts/Gameplay/Presentation/Bird/BirdEffect.h"
#include "Scripts/Gameplay/Presentation/Bird/ClientBirdCosmeticsManager.h"
#include "Scripts/Gameplay/Presentation/Bird/SkimmoClientSFX.h"
#include "Scripts/Gameplay/Presentation/Nodes/NodeLooks.h"
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/LevelManager.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"

namespace pw {

PW_QML_TYPE(SkimmoClientBird)

using enum GameState;

namespace {

constexpr int ExtraHidingTicks = 10;

// The caller passes the time that belongs to the particle system, so each has a cooldown of its
// own. A refused call leaves the time alone and does not prolong the wait.
void PlayUnlessRecent(ParticleSystem& particles, double& lastTime) {
    if (Time::Now() - lastTime <= SkimmoClientBird::ParticleSpamCooldown)
        return;
    lastTime = Time::Now();
    particles.Play();
}

} // namespace

void SkimmoClientBird::OnCreated() {
    _clientBirdCosmeticsManager = &Require<ClientBirdCosmeticsManager>();
}

void SkimmoClientBird::SetupClientBird(SkimmoNetworkBird& networkBird) {
    // Both references come first, because nearly everything below reads them, LocalTick included.
    _networkBird = &networkBird;
    _game = SkimmoNetworkGameManager::Singleton();
    Object().SetName(fmt::format("SkimmoClientBird (ClientId:{0}{1})", networkBird.OwnerClientId(),
                                 networkBird.IsLocalPlayersBird() ? "<Local Player>" : ""));
    DoWarp(networkBird.BirdRigidBody().Position());
    // Has to follow the warp, which sets the velocity to zero.
    _renderedVelocity = networkBird.BirdRigidBody().Velocity();
    _terrainSensor.emplace(networkBird.BirdCollider().Radius());
    _terrainSensor->Entered.Subscribe(this, &SkimmoClientBird::OnContactBegin);

    networkBird.Network()->TickEvent.Subscribe(this, &SkimmoClientBird::OnSkimmoNetworkTick);
    networkBird.RemotePlayerInputReceivedEvent.Subscribe(this, &SkimmoClientBird::OnRemotePlayerInputReceived);
    networkBird.RemotePlayerInputCorrectedEvent.Subscribe(this, &SkimmoClientBird::OnRemotePlayerInputCorrected);
    networkBird.BirdSimulationCompleteEvent.Subscribe(this, &SkimmoClientBird::OnBirdSimulationComplete);
    networkBird.BirdStateFlagChangedEvent.Subscribe(this, &SkimmoClientBird::OnStateFlagChanged);
    networkBird.BirdWasKilledEvent.Subscribe(this, &SkimmoClientBird::OnNetworkBirdWasKilled);
    networkBird.BirdEnteredCupEvent.Subscribe(this, &SkimmoClientBird::OnNetworkBirdEnteredCup);
    networkBird.ControllingPlayerReference.OnValueChanged.Subscribe(
        this, [this](const auto&, const auto&) { OnControllingPlayerChanged(); });
    _game->LevelLoadedEvent.Subscribe(this, &SkimmoClientBird::OnHoleLoaded);

    _clientBirdCosmeticsManager->SetupBirdCosmetics(networkBird);
    // The event only tells of later changes, so the player who is in control already is taken in
    // by hand.
    OnControllingPlayerChanged();
    _currentRealtimeTick = LocalTick();
    // Set up at tick 1000, the bird is hidden up to tick 1149. This holds for the local player's
    // bird too, until a level load lifts it.
    _hopefullyFiguredOutTick = LocalTick() + RemotePlayerFigureYourselfOutTicks;
}

int SkimmoClientBird::LocalTick() const {
    return _networkBird->Network()->LocalTime().Tick;
}

void SkimmoClientBird::OnFrameUpdate() {
    // Frames may come before the setup, when there is nothing to draw yet.
    if (!_networkBird || !_game)
        return;
    if (_networkBird->IsSpawned())
        ProcessPositionalSmoothing();
    UpdateDebugVisualizations();
}

void SkimmoClientBird::ProcessPositionalSmoothing() {
    const DrawnTick drawn = ReadDrawnTick();
    _lastRenderedTick = drawn.Tick;
    _lastRenderedTickEndPosition = drawn.Position;
    _currentPhysicsVelocity = drawn.Velocity;
    // Runs even in frames that end in a warp, since it uses up the ticks counted so far; left
    // over, they would be added to the next frame's.
    FollowTicks(drawn);
    SetVisualFlightState(drawn.Flight);
    SetVisualFacingDirection(drawn.Facing);
    ShowStuckState(drawn.StuckTo);

    // A queued warp is shown even if the drawn tick has skipped past the one on which it happened.
    if (TakeDueWarps(drawn.Tick))
        return DoWarp(drawn.Position);

    KeepHidingWhileJumping(drawn.Position);
    // While the peers still disagree the bird has no flags at all, which hides it. Flags that were
    // set meanwhile count as newly set once this is over.
    const GameState state = IsFiguringItselfOut() ? UNDEFINED : drawn.Flags;
    const GameState newlySet = state & ~_lastRenderedGameState;
    if (HasAny(newlySet, WARPING)) {
        // The return below skips the usual announcement of a death, so one that comes together
        // with a warp is announced here.
        if (HasAny(newlySet, DEAD))
            VisualBirdWasKilledEvent.Raise(_queuedBirdDeathCause);
        return DoWarp(drawn.Position);
    }
    // No bird would be believed to fly that far in a tick, or to make up for a correction.
    if (_smoothingJobs.empty() && _path.LongestLeap() > LikelyWarpDistance)
        return DoWarp(drawn.Position);

    const Vec2 position = SmoothedPosition(drawn.Position);
    // A frame in which no time passes keeps the old velocity rather than dividing by zero. Place
    // overwrites the last position, so this has to come before it.
    if (Time::DeltaTime() > 0)
        _renderedVelocity = (position - _lastRenderedPosition) / Time::DeltaTime();
    Place(position);

    // At the tick's end, where a bump has the bird touching; the frames on either side may both be clear of it.
    _clientSfx->SenseAt(drawn.Position);
    // Only a bird from the past can meet terrain where the simulation has not put it in contact.
    if (IsDrawnFromRecords())
        _terrainSensor->MoveTo(position);
    // Raised before the new state is stored, so listeners who ask IsVisible still get the answer
    // from before the death.
    if (HasAny(newlySet, DEAD))
        VisualBirdWasKilledEvent.Raise(_queuedBirdDeathCause);
    ShowGameState(state);
}

SkimmoClientBird::DrawnTick SkimmoClientBird::ReadDrawnTick() const {
    // At local tick 200 with a buffer of 12, tick 188 is drawn.
    const int tick = LocalTick() - _rendererBufferTicks;
    if (_rendererBufferTicks > 0) {
        if (const SkimmoBirdTickRecord* record = RecordAt(tick)) {
            // The velocity comes from the tick before, so that a bump within the drawn tick does
            // not hide the speed at which the bird hit. The first record in the history has to
            // make do with its own.
            const SkimmoBirdTickRecord* before = RecordAt(tick - 1);
            return {.Tick = tick,
                    .Position = record->Position.WorldPosition,
                    .Velocity = (before ? before : record)->Position.Velocity,
                    .Flags = record->GameStateFlags,
                    .Flight = record->CurrentFlightState,
                    .Facing = record->Position.FacingDirection,
                    .StuckTo = record->Position.StuckTerrainId};
        }
        // A bird or a level that has only just arrived has no past.
        if (!IsFiguringItselfOut() && _game->LevelIsLoaded())
            WarnOfMissingRecord(tick);
    }

    const SkimmoNetworkBird& bird = *_networkBird;
    // Without a buffer this is the present. After a missing record it is a stand-by: the tick
    // number still lies in the past, so queued warps keep to their time.
    return {.Tick = tick,
            .Position = bird.BirdRigidBody().Position(),
            .Velocity = bird.CurrentPosition().Velocity,
            .Flags = bird.GameStateBitmask(),
            .Flight = bird.CurrentFlightState(),
            .Facing = bird.CurrentPosition().FacingDirection,
            .StuckTo = bird.CurrentPosition().StuckTerrainId};
}

const SkimmoBirdTickRecord* SkimmoClientBird::RecordAt(int tick) const {
    return _game->GetBirdTickRecordForBirdId(_networkBird->NetworkObjectId(), tick);
}

void SkimmoClientBird::WarnOfMissingRecord(int tick) const {
    const auto& records = _game->TickRecords();
    const int oldest = records.empty() ? -1 : records.front().tick;
    const int newest = records.empty() ? -1 : records.back().tick;
    Log::Warning("Unable to find render tick information for client {0} on tick {1}. TickRecords Range = [{2},{3}]. "
                 "Targeting latest physics position instead.",
                 _networkBird->NetworkObjectId(), tick, oldest, newest);
    // A tick inside the range should have had a record, so the whole list is logged; one beyond
    // either end is explained by the range alone.
    if (oldest < tick && tick < newest)
        Log::Warning("Records list ({0}):{1}", records.size(), _game->DescribeHistory());
}

void SkimmoClientBird::ShowStuckState(int terrainId) {
    // A change that comes while the bird is dead or invulnerable is not noted. It is shown
    // afterwards if it still holds.
    if (terrainId == _lastRenderedStuckTo || HasAny(_lastRenderedGameState, INVULNERABLE | DEAD))
        return;
    // An id of 0 stands for no terrain. Going straight from one terrain to another counts as
    // sticking again.
    _clientSfx->DoBirdStuck(terrainId != 0);
    _lastRenderedStuckTo = terrainId;
}

bool SkimmoClientBird::TakeDueWarps(int tick) {
    bool isAnyDue = false;
    // With 95 and 103 queued and tick 100 drawn, 95 is taken and 103 stays. Several due at once
    // make a single warp, and the last of them in the queue is remembered.
    for (const int warpTick : _queuedWarpTicks) {
        if (warpTick <= tick) {
            _lastShownWarpTick = warpTick;
            isAnyDue = true;
        }
    }
    std::erase_if(_queuedWarpTicks, [tick](int warpTick) { return warpTick <= tick; });
    return isAnyDue;
}

void SkimmoClientBird::KeepHidingWhileJumping(Vec2 target) {
    if (!IsFiguringItselfOut() || Distance(target, _lastRenderedPosition) <= LikelyWarpDistance)
        return;
    const LevelManager* level = LevelManager::Current();
    // The length is squared, so the bird must be within 0.00001 units of the spawn position. A
    // jump to there is the expected start and does not prolong the hiding.
    const bool isOnTee = level && (target - level->InitialSpawnPosition().WorldPosition).LengthSquared() < 1e-10f;
    // Only ever extends the hiding: at tick 1145 an end at 1150 becomes 1155, while at tick 1000
    // it stays 1150.
    if (!isOnTee)
        _hopefullyFiguredOutTick = std::max(_hopefullyFiguredOutTick, _currentRealtimeTick + ExtraHidingTicks);
}

void SkimmoClientBird::ShowGameState(GameState state) {
    if (state == _lastRenderedGameState)
        return;
    // Has to be asked before the next line replaces the state that it depends on.
    const bool wasVisible = IsVisible();
    // Leaves the flags that differ, whether they were set or cleared.
    const GameState changed = std::exchange(_lastRenderedGameState, state) ^ state;
    // This reports UNDEFINED with every change, which listeners use to hear of each change once.
    for (const GameState flag : GameStateValues) {
        if (HasAll(changed, flag))
            VisualBirdStateChangedEvent.Raise(flag, state, wasVisible, IsVisibleIn(state));
    }
}

bool SkimmoClientBird::IsVisibleIn(GameState state) const {
    // UNDEFINED also covers the time in which the peers still disagree.
    if (state == UNDEFINED || HasAny(state, FINISHED | WARPING))
        return false;
    return !HasAny(state, DEAD) || _queuedBirdDeathCause == DeathCause::WATER;
}

void SkimmoClientBird::DoWarp(Vec2 targetPosition) {
    // Path and jobs both remember the old place, and either would make the bird glide across the
    // gap.
    _path.Reset(targetPosition);
    _smoothingJobs.clear();
    _renderedVelocity = {};
    Place(targetPosition);

    const bool wasVisible = IsVisible();
    // The bird counts as hidden until a later frame shows a state without this flag. That frame's
    // ShowGameState then reports the change and reveals it.
    _lastRenderedGameState = _lastRenderedGameState | WARPING;
    VisualBirdStateChangedEvent.Raise(WARPING, _lastRenderedGameState, wasVisible, false);
}

void SkimmoClientBird::Place(Vec2 position) {
    _lastRenderedPosition = position;
    // Position and time belong together: a new job starts from this pair.
    _lastRenderedTime = Time::Now();
    Object().SetPosition(position + NodeLook::Lift);
}

// Yellow for the simulation and for a predicted path, green once a correction is over or for none, red for one that
// chases the simulation, magenta on a moving piece.
void SkimmoClientBird::UpdateDebugVisualizations() {
    const bool isShown = LaunchOptions::Current.DebugSmoothing;
    // Runs once more after the option is switched off, to hide what is still showing.
    if (!std::exchange(_isShowingDebugVisualizations, isShown) && !isShown)
        return;
    const auto mark = [isShown](SpriteRenderer* marker, std::optional<Vec2> position, Color color) {
        if (!marker)
            return;
        marker->SetEnabled(isShown && position);
        // A marker is only enabled if it has a position, so the position can be read below.
        if (!marker->IsEnabled())
            return;
        marker->Object().SetPosition(*position + NodeLook::Lift);
        marker->Tint = color;
    };
    const Color yellow(1, 235 / 255.f, 4 / 255.f), red(1, 0, 0), green(0, 1, 0), magenta(1, 0, 1);
    mark(_debugSmoothingCircle, _debugSmoothingTargetPosition, _debugTargetIsGreen ? green : red);
    mark(_debugPhysicsCircle, _networkBird->BirdRigidBody().Position(), yellow);

    const auto colorOf = [&](SmoothingType type) {
        switch (type) {
        case SmoothingType::PREDICTIVE: return yellow;
        case SmoothingType::FRAME_BY_FRAME: return red;
        case SmoothingType::STUCK: return magenta;
        case SmoothingType::NONE: return green;
        }
        throw ArgumentOutOfRangeException("There are four ways of smoothing.", "_lastRenderedSmoothingType");
    };
    mark(_debugTickPositionCircle, _lastRenderedTickEndPosition, colorOf(_lastRenderedSmoothingType));

    // The drawn tick: green while the buffer grows, red while it shrinks.
    if (isShown && !_rendererBufferIndicator)
        _rendererBufferIndicator = dynamic_cast<Label*>(Object().FindDescendant("RendererBufferIndicator"));
    if (Label* readout = _rendererBufferIndicator) {
        readout->SetActive(isShown);
        readout->SetText(fmt::format("{0}", _lastRenderedTick));
        const int change = _rendererBufferModificationLastTick;
        readout->SetColor(change > 0 ? green : change < 0 ? red : Color::White());
    }
}

void SkimmoClientBird::OnStateFlagChanged(GameState changedFlag, GameState newState) {
    // A replay goes through the same warp again.
    const int tick = _game->CurrentlySimulatingTick();
    // Outside a replay the same tick number does not matter, and a warp that a replay moves to
    // another tick is queued as a new one.
    const bool isShownAlready = _game->IsResimulating() && tick == _lastShownWarpTick;
    if (changedFlag == WARPING && HasAny(newState, WARPING) && !isShownAlready)
        _queuedWarpTicks.push_back(tick);
}

void SkimmoClientBird::OnNetworkBirdWasKilled(DeathCause cause, int) {
    // Known before the drawn bird dies; the announcement and the visibility of a dead bird both
    // read it later.
    _queuedBirdDeathCause = cause;
}

void SkimmoClientBird::OnNetworkBirdEnteredCup(int, bool isSwish) {
    // The news reaches a guest when its drawn bird may be anywhere near the cup.
    const LevelManager* level = LevelManager::Current();
    // The object's own position, used without a cup, has the lift in it already.
    const Vec2 mouth = level && level->Cup ? level->Cup->Position() + NodeLook::Lift : Object().Position();
    BirdEffect::Spawn(_inCupParticles, mouth);
    if (isSwish)
        BirdEffect::Spawn(_inCupSwishParticles, mouth);
}

void SkimmoClientBird::OnHoleLoaded(SceneObject&) {
    // No tick lies below 0, so the local player's bird shows at once.
    _hopefullyFiguredOutTick = _isLocalPlayer ? 0 : LocalTick() + RemotePlayerFigureYourselfOutTicks;
}

void SkimmoClientBird::OnControllingPlayerChanged() {
    _isLocalPlayer = _networkBird->IsLocalPlayersBird();
    // A bird drawn in the present has no use for a buffer. If it is drawn from records again
    // later, the tick handler builds one up from 0.
    if (!IsDrawnFromRecords())
        _rendererBufferTicks = 0;
    if (!_isLocalPlayer)
        return;

    // Control can come back to the same player, and a second subscription would run the handler
    // twice for each change.
    VisualFlightStateChangedEvent.Unsubscribe(this);
    VisualFlightStateChangedEvent.Subscribe(this, &SkimmoClientBird::OnFlightStateChanged);
    if (!GetComponent<AudioListener>())
        Object().AddComponent<AudioListener>();
}

void SkimmoClientBird::OnFlightStateChanged(FlightState oldState, FlightState newState) {
    // Going from one maneuver to another leaves the particles as they are.
    if (SkimmoNetworkBird::IsManeuvering(newState)) {
        if (!SkimmoNetworkBird::IsManeuvering(oldState))
            PlayUnlessRecent(*_glideParticleSystem, _lastGlideParticleTime);
        return;
    }
    // A drop out of plain flight gets no burst, only one out of another state.
    if (oldState != FlightState::NOMINAL && newState == FlightState::DROPPING)
        PlayUnlessRecent(*_droppingTransitionParticleSystem, _lastDroppingParticleTime);
    _glideParticleSystem->Stop();
}

} // namespace pw

#include "moc_SkimmoClientBird.cpp"
