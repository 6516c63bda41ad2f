#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Gameplay/Simulation/Bird/BirdStates.h"
#include "Scripts/Gameplay/Simulation/Bird/IClientBird.h"

namespace pw {

/// A drawn bird as its skin sees it: the state of the tick that is being shown, which may lag the simulation.
class VisualBird : public Component, public IClientBird {
    Q_OBJECT

public:
    /// The flag that changed, the new flags, and whether the bird was and is visible.
    Event<GameState, GameState, bool, bool> VisualBirdStateChangedEvent;
    /// Old, new.
    Event<FlightState, FlightState> VisualFlightStateChangedEvent;
    Event<ControlDirection, ControlDirection> VisualFacingDirectionChangedEvent;
    Event<DeathCause> VisualBirdWasKilledEvent;

    FlightState VisualFlightState() const { return _visualFlightState; }
    ControlDirection VisualFacingDirection() const { return _visualFacingDirection; }

protected:
    /// Each raises its event if the value changes.
    void SetVisualFlightState(FlightState state);
    void SetVisualFacingDirection(ControlDirection direction);

private:
    FlightState _visualFlightState = FlightState::NOMINAL;
    ControlDirection _visualFacingDirection = ControlDirection::LEFT;
};

} // namespace pw
