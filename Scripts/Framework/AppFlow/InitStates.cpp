/*
 * Brings up the client session from a template and picks the first state after start-up. The
 * session template is instantiated before its singleton is used for the subscription, and the
 * first status event then triggers the change of state.
 */
#include "Scripts/Framework/AppFlow/InitStates.h"

#include "Scripts/Framework/Session/ClientSessionManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

PW_QML_TYPE(ClientInit_State)
PW_QML_TYPE(DedicatedInit_State)

void ClientInit_State::OnEnterState() {
    FSM_State::OnEnterState();
    if (ManagerType == ClientManagerType::BrainCloud)
        Instantiate(BrainCloudClientSessionManagerTemplate);
    else if (ManagerType == ClientManagerType::Services)
        Instantiate(ServicesClientSessionManagerTemplate);
    if (DataManagerTemplate.IsSet())
        Instantiate(DataManagerTemplate);
    ClientSessionManager::Singleton()->SessionStatusChangedEvent.Subscribe(this,
                                                                           &ClientInit_State::OnSessionStatusChanged);
}

void ClientInit_State::OnExitState() {
    FSM_State::OnExitState();
    if (const auto session = SessionManager::TryGetSingleton<ClientSessionManager>())
        session->SessionStatusChangedEvent.Unsubscribe(this, &ClientInit_State::OnSessionStatusChanged);
}

// The status itself is not read; only the launch mode decides. SandboxState is not a required
// property, so a scene that launches in Sandbox mode has to set it.
void ClientInit_State::OnSessionStatusChanged() {
    Machine().ChangeState(LaunchMode == LaunchModeType::Sandbox ? SandboxState : HomeState);
}

void DedicatedInit_State::OnConnectReady(bool success) {
    if (!success)
        return;
    Log::Info("{0} DedicatedServer ready to connected.", Tag());
    Machine().ChangeState(ConnectState);
}

} // namespace pw

#include "moc_InitStates.cpp"
