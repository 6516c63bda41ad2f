/*
 * Waits out the lifespan in a coroutine, then destroys the object it sits on.
 */
#include "Scripts/Gameplay/Simulation/Nodes/SkimmoDeathEvent.h"

namespace pw {

PW_QML_TYPE(SkimmoDeathEvent)

Routine SkimmoDeathEvent::DestroyAfterLifespan() {
    co_await Delay(Lifespan);
    Object().Destroy();
}

} // namespace pw

#include "moc_SkimmoDeathEvent.cpp"
