/*
 * Stores the new value before raising the event, so a listener that reads the getter already sees
 * it; setting an equal value raises nothing.
 */
#include "Scripts/Gameplay/Presentation/Bird/VisualBird.h"

namespace pw {

void VisualBird::SetVisualFlightState(FlightState state) {
    if (const FlightState old = std::exchange(_visualFlightState, state); old != state)
        VisualFlightStateChangedEvent.Raise(old, state);
}

void VisualBird::SetVisualFacingDirection(ControlDirection direction) {
    if (const ControlDirection old = std::exchange(_visualFacingDirection, direction); old != direction)
        VisualFacingDirectionChangedEvent.Raise(old, direction);
}

} // namespace pw

#include "moc_VisualBird.cpp"
