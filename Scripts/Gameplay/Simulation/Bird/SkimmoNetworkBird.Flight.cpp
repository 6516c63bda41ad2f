/*
 * Advances one bird by one simulation tick. Before the physics step it limits the speed, applies
 * the repositions and inputs due on the tick, then moves the flight state on and turns it into
 * gravity, friction and sideways pushes; after the step it holds the body or releases it. The
 * steps share the flight state, the last processed buttons and a few start ticks, so a replay
 * gives the same result only if these were put back first.
 */
#include "Scripts/Gameplay/Simulation/Bird/SkimmoNetworkBird.h"

#include "Platform/Physics/Physics2D.h"
#include "Scripts/Gameplay/Simulation/Loop/SkimmoNetworkGameManager.h"
#include "Scripts/Gameplay/Simulation/Nodes/PuttingGreenNode.h"
#include "Scripts/Gameplay/Simulation/Nodes/TerrainInteraction.h"

namespace pw {

using enum GameState;
using enum FlightState;

// The order matters. Speed is limited before repositions and inputs, so a velocity given by either
// is not cut until the next tick. Repositions come before inputs, so a bird made ACTIVE on this
// tick can flap on it.
void SkimmoNetworkBird::OnSkimmoGameTick(int tickNumber) {
    RepeatNews(tickNumber);
    _disallowRepositionQueueThisTick = false;
    // Counted down before inputs, so a flap that tears the bird loose on this tick starts with the
    // full count.
    _remainingStickyImmunityFrames = std::max(_remainingStickyImmunityFrames - 1, 0);
    _lastVelocity = _body->Velocity();

    LimitVelocity(tickNumber);
    ApplyRepositions(tickNumber);
    ApplyInputs(tickNumber);
    if (IsStateFlagSet(ACTIVE) && !IsStuck())
        DoFlightStatePhysics(tickNumber);
    _currentPosition = MeasurePosition();

    if (!IsStateFlagSet(ACTIVE)) {
        // The player's fingers are in the present, whatever tick is being simulated.
        if (_game->IsSimulatingPresent())
            _localInputState = FlapInput::State::NONE_DOWN;
        SetCurrentFlightState(NOMINAL);
    }
    // Last, so that a glide ended earlier in this tick, for instance by the bird turning inactive,
    // is reported on this tick.
    HandleGlideTracking(tickNumber);
}

// A dead bird that is not held fits neither branch, so it keeps the sinking or the halt that
// KillBird gave it.
void SkimmoNetworkBird::OnSkimmoPostPhysics(int) {
    if (IsHeldInPlace()) {
        Halt();
    } else if (IsStateFlagSet(ACTIVE)) {
        _body->SetGravityScale(_skimmoBallData.StandardGravity);
        _body->SetBodyType(BodyType2D::Dynamic);
    }
    // The place is worked out from terrain space again after each step, so a stuck bird rides
    // along when its terrain moves.
    if (IsStuck())
        _body->SetPosition(_stickyTerrain->ToWorld().Point(_currentPosition.PositionInTerrainSpace));
}

bool SkimmoNetworkBird::IsHeldInPlace() const {
    return HasAny(_gameStateFlags, FINISHED | ON_TEE) || IsStuck();
}

void SkimmoNetworkBird::Halt() {
    _body->SetBodyType(BodyType2D::Kinematic);
    _body->SetVelocity({});
    _body->SetAngularVelocity(0);
}

// Caps the speed first, then damps a climb above the threshold. With 5 immunity ticks and a flap
// on tick 100, climbs are left alone up to 105 and damped from 106. A _mostRecentFlapTick of 0
// counts as no flap.
void SkimmoNetworkBird::LimitVelocity(int tick) {
    const SkimmoBallPhysicsData& data = _skimmoBallData;
    Vec2 velocity = ClampLength(_body->Velocity(), data.MaxSpeed);
    const bool hasJustFlapped =
        _mostRecentFlapTick != 0 && tick - _mostRecentFlapTick <= data.VerticalDampeningFlapImmunityTicks;
    if (!hasJustFlapped && velocity.Y > data.VerticalDampeningThreshold)
        velocity.Y *= data.VerticalDampeningScalar;
    _body->SetVelocity(velocity);
}

void SkimmoNetworkBird::ProcessFlapInput(const FlapInput& input) {
    // Noted even for an inactive bird, since RescheduleLateInput refuses inputs whose id is not
    // above this one.
    _lastProcessedInputId = input.id;
    if (!IsStateFlagSet(ACTIVE))
        return;

    // With a cooldown of 6 ticks, a flap on tick 100 allows the next from 106. An earlier press
    // falls through to the button checks below. A DROPPING bird skips those, so releasing or
    // braking does not end the drop, but a flap does.
    if (input.DidFlap() && input.tick >= FlapCooldownCompleteTick()) {
        // Must run before INVULNERABLE is cleared, because DoFlapPhysics reads that flag to tell a
        // putt from a tear-off.
        DoFlapPhysics(input.DidNewlyPressRight());
        UnsetStateFlag(INVULNERABLE);
        UnsetStateFlag(ON_TEE);
        SetFlapCount(_flapCount + 1);
        _mostRecentFlapTick = input.tick;
        SetCurrentFlightState(FLAPPING);
        if (!_game->PredictionInProgress())
            BirdFlappedEvent.Raise();
    } else if (_currentFlightState != DROPPING) {
        if (!input.IsAnyButtonDown())
            SetCurrentFlightState(NOMINAL);
        else if (input.AreBothButtonsDown())
            SetCurrentFlightState(BRAKING);
    }

    if (input.DidChangeDirection()) {
        const bool isLeft = input.ActiveButtonDown() == FlapInput::State::LEFT_DOWN;
        SetFacingDirection(isLeft ? ControlDirection::LEFT : ControlDirection::RIGHT);
    }
    _processedInputState = input.currentInputState;
}

void SkimmoNetworkBird::DoFlapPhysics(bool isRightFlap) {
    const SkimmoBallPhysicsData& data = _skimmoBallData;
    const bool wasStuck = IsStuck();
    if (wasStuck)
        UnStick();
    _body->SetAngularVelocity(0);
    _body->SetRotation(0);

    // On a green a flap is a putt, unless it has to tear the bird off sticky ground. A respawned bird is held as if
    // it were stuck, but is not.
    const bool isPutt = IsOnGreen() && (!wasStuck || IsStateFlagSet(INVULNERABLE));
    const Vec2 force = data.GetFlapForce(isRightFlap) * _game->GameTimeScale();
    const Vec2 velocity = _body->Velocity();
    // Part of a climb is added to the flap, none of a fall. With a climb of 4, a scale of 0.5, a
    // maximum of 1.5 and a flap of 6, the new climb is 7.5; from a fall it is 6. A putt adds no
    // lift of its own, so the climb of 4 stays 4.
    const float kept =
        std::clamp(velocity.Y * data.VerticalMomentumBoostScale, 0.0f, data.MaximumVerticalMomentumBoost);
    _body->SetVelocity({velocity.X + force.X, std::max(velocity.Y, kept + (isPutt ? 0 : force.Y))});
}

void SkimmoNetworkBird::DoFlightStatePhysics(int tick) {
    AdvanceFlightState(tick);
    if (IsOnGreen())
        RollOnGreen();
    else
        FlyInAir(tick);

    // A field carries the bird's weight, except in a dive, which is the way down through one.
    if (IsInGravityField()) {
        // Both paths above set the gravity scale anew, so this change does not add up from tick to
        // tick. Outside a dive a scale of 1 becomes 0.
        const float change = _currentFlightState == DIVING ? _skimmoBallData.DivingGravityFieldBoost : -1;
        _body->SetGravityScale(_body->GravityScale() + change);
    }
}

// A flap on tick 100 with a wait of 10 ticks becomes a glide on 111, and the button checks apply
// to it on that same tick. With both buttons down, a braking bird that has become slow goes on to
// DIVING, or to NOMINAL on a green.
void SkimmoNetworkBird::AdvanceFlightState(int tick) {
    const SkimmoBallPhysicsData& data = _skimmoBallData;
    if (_currentFlightState == FLAPPING && tick > _mostRecentFlapTick + ToTicks(data.PreGlideWaitTime)) {
        SetCurrentFlightState(GLIDING);
        _glidePhysicsStartTick = tick;
    }
    if (!IsManeuvering(_currentFlightState))
        return;

    const float speed = std::abs(_body->Velocity().X);
    if (_processedInputState != FlapInput::State::BOTH_DOWN) {
        const bool brakes =
            _currentFlightState != DIVING && IsFacingBackwards() && speed > data.GlideTransitionVelocity;
        SetCurrentFlightState(brakes ? BRAKING : GLIDING);
    } else if (_currentFlightState == BRAKING && speed < data.DiveTransitionVelocity) {
        SetCurrentFlightState(IsOnGreen() ? NOMINAL : DIVING);
        if (_currentFlightState == DIVING)
            BirdStartDiveBombEvent.Raise();
    }
}

void SkimmoNetworkBird::RollOnGreen() {
    const SkimmoBallPhysicsData& data = _skimmoBallData;
    _body->SetGravityScale(data.StandardGravity);

    const bool isSteering =
        _currentFlightState == FLAPPING || _currentFlightState == GLIDING || _currentFlightState == BRAKING;
    if (!isSteering) {
        _collider->SetMaterial(data.StandardFrictionPhysicMaterial);
    } else if (IsFacingBackwards()) {
        _collider->SetMaterial(data.HighFrictionPhysicMaterial);
        _body->SetVelocity(_body->Velocity() * Vec2(data.GreenBrakeDampener, 1));
    } else {
        _collider->SetMaterial(data.LowFrictionPhysicMaterial);
    }
}

void SkimmoNetworkBird::FlyInAir(int tick) {
    const SkimmoBallPhysicsData& data = _skimmoBallData;
    // Takes off the high or low friction that RollOnGreen may have left on the collider.
    _collider->SetMaterial(data.StandardFrictionPhysicMaterial);

    switch (_currentFlightState) {
    case NOMINAL:
    case FLAPPING: _body->SetGravityScale(data.StandardGravity); break;
    case GLIDING:
        _body->SetGravityScale(data.GlidingGravity);
        Glide(tick);
        break;
    case BRAKING:
    case DIVING:
        _body->SetGravityScale(_currentFlightState == DIVING ? NextDiveGravity() : data.StandardGravity);
        PushSideways(-_body->Velocity().X * data.GlideHorizontalDragFactor);
        break;
    case DROPPING: _body->SetGravityScale(data.DroppingGravity); break;
    }
}

// The cap looks at speed in either direction, so a bird drifting fast backwards gets no thrust. A
// fall is damped only beyond the target: with a target of 2 and a factor of 0.9, a fall of 3
// becomes 2.7.
void SkimmoNetworkBird::Glide(int tick) {
    const SkimmoBallPhysicsData& data = _skimmoBallData;
    if (std::abs(_body->Velocity().X) < data.GlideBoostVelocityCap)
        PushSideways(_facingDirection == ControlDirection::RIGHT ? GlideThrust(tick) : -GlideThrust(tick));
    if (_body->Velocity().Y < -data.GlideTargetDownwardVelocity)
        _body->SetVelocity(_body->Velocity() * Vec2(1, data.GlideVerticalDragFactor));
}

float SkimmoNetworkBird::GlideThrust(int tick) const {
    const SkimmoBallPhysicsData& data = _skimmoBallData;
    const int elapsed = tick - _glidePhysicsStartTick;
    const int ramp = ToTicks(data.GlideBoostRampupTime);
    // Also keeps a ramp of 0 ticks from reaching the division. With a ramp of 20 ticks, 5 ticks in
    // give a quarter of the way from the initial to the target factor.
    if (elapsed >= ramp)
        return data.TargetGlideBoostFactor;
    return Lerp(data.InitialGlideBoostFactor, data.TargetGlideBoostFactor,
                static_cast<float>(elapsed) / static_cast<float>(ramp));
}

void SkimmoNetworkBird::PushSideways(float force) {
    _body->SetVelocity(_body->Velocity() + Vec2(force * _game->PhysicsDeltaTime() / _body->AuthoredMass(), 0));
}

float SkimmoNetworkBird::NextDiveGravity() {
    const SkimmoBallPhysicsData& data = _skimmoBallData;
    const bool isRising = _body->Velocity().Y > 0;
    // Remembered across ticks so that the first falling tick after a climb gets standard gravity.
    // BirdMemory has a place for it, as a replay would otherwise take the wrong branch.
    const bool wasRising = std::exchange(_wasDivingUp, isRising);
    if (isRising)
        return data.DivingDampeningGravity;
    if (wasRising)
        return data.StandardGravity;
    return data.StandardGravity < data.DivingMaxGravity ? data.StandardGravity + data.DivingGravityIncreasePerTick
                                                        : data.DivingMaxGravity;
}

// Timed apart from the thrust's ramp, which a glide that follows braking does not start again.
void SkimmoNetworkBird::HandleGlideTracking(int tick) {
    if (_currentFlightState == GLIDING && !IsStuck()) {
        // The first tick of a glide is kept until the glide ends.
        _trackedGlideStartTick = _trackedGlideStartTick.value_or(tick);
    } else if (const auto start = std::exchange(_trackedGlideStartTick, std::nullopt)) {
        // A glide from tick 100 to 160 at 60 ticks a second is reported as 1 second.
        BirdGlideFinishedEvent.Raise(static_cast<float>(tick - *start) / static_cast<float>(_game->TickRate()));
    }
}

void SkimmoNetworkBird::OnGreenExit() {
    // A glide that leaves a green builds its thrust up anew. In a resync the exit comes from
    // putting the bird back, and must not overwrite the start tick.
    if (_currentFlightState == GLIDING && !Physics2D::IsResyncing())
        _glidePhysicsStartTick = _game->CurrentlySimulatingTick();
}

bool SkimmoNetworkBird::IsFacingBackwards() const {
    const float velocity = _body->Velocity().X;
    return _facingDirection == ControlDirection::RIGHT ? velocity < 0 : velocity > 0;
}

bool SkimmoNetworkBird::IsOnCupGreen() const {
    return std::ranges::any_of(InPuttingGreens, &PuttingGreenNode::DoesIntersectGoalCupNode);
}

int SkimmoNetworkBird::FlapCooldownCompleteTick() const {
    return _mostRecentFlapTick + ToTicks(_skimmoBallData.FlapCooldown);
}

// FLAPPING is left out, as AdvanceFlightState must not test the buttons until the wait after a
// flap is over.
bool SkimmoNetworkBird::IsManeuvering(FlightState state) {
    return state == GLIDING || state == BRAKING || state == DIVING;
}

} // namespace pw
