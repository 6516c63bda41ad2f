/*
 * Chooses the client start-up state before the base class runs its own creation.
 */
#include "Scripts/Framework/AppFlow/Master_Machine.h"

namespace pw {

PW_QML_TYPE(Master_Machine)

void Master_Machine::OnCreated() {
    SetStartingState(ClientInitState);
    FSM_Machine::OnCreated();
}

} // namespace pw

#include "moc_Master_Machine.cpp"
