/*
 * Starts the network as client, host or server, and leaves for the game or for home depending on
 * the outcome. Entering subscribes to the network events and then tries to start; a success is
 * only remembered, and the next update acts on it. A failed start, a transport failure or a lost
 * connection on a client leads to HomeState.
 */
#include "Scripts/Framework/AppFlow/Connect_State.h"

#include "Platform/Net/NetworkManager.h"
#include "Scripts/Framework/Session/SessionManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

PW_QML_TYPE(Connect_State)

void Connect_State::OnEnterState() {
    FSM_State::OnEnterState();
    const Ref<NetworkManager> network = NetworkManager::Singleton();
    // Subscribing comes before the start, so that a failure raised while the network is starting
    // is heard too.
    network->ClientDisconnectedEvent.Subscribe(this, &Connect_State::OnClientDisconnect);
    network->TransportFailureEvent.Subscribe(this, &Connect_State::OnTransportFailure);

    // A handler may already have left this state during the call. IsStateActive is tested below so
    // that the failure is not raised a second time.
    SuccessfulStart = StartNetwork();
    // By the event, so that whoever explains failures to the player hears of this one too.
    if (!SuccessfulStart && IsStateActive)
        network->TransportFailureEvent.Raise();
}

// Standalone and dedicated servers start alike and differ only in the log. None counts as a failed
// start, which sends the caller down the same path as a network error.
bool Connect_State::StartNetwork() {
    NetworkManager& network = *NetworkManager::Singleton();
    switch (SessionManager::Singleton()->SessionConnectionType) {
    case NetworkConnectType::Client: Log::Info("{0} Connecting as Client...", Tag()); return network.StartClient();
    case NetworkConnectType::Host: Log::Info("{0} Connecting as Host...", Tag()); return network.StartHost();
    case NetworkConnectType::Standalone:
        Log::Info("{0} Connecting as Standalone Server...", Tag());
        return network.StartServer();
    case NetworkConnectType::Dedicated:
        Log::Info("{0} Connecting as Dedicated Server...", Tag());
        return network.StartServer();
    case NetworkConnectType::None: break;
    }
    Log::Error("{0} ConnectionType set to None. Returning to Main Menu.", Tag());
    return false;
}

void Connect_State::OnExitState() {
    FSM_State::OnExitState();
    // A derived state may be updated before it lets this one enter again.
    SuccessfulStart = false;
    if (NetworkManager* network = NetworkManager::Singleton()) {
        network->ClientDisconnectedEvent.Unsubscribe(this, &Connect_State::OnClientDisconnect);
        network->TransportFailureEvent.Unsubscribe(this, &Connect_State::OnTransportFailure);
    }
}

// After a failed start the flag stays false, so this never goes on to the game.
void Connect_State::StateUpdate(float) {
    if (SuccessfulStart)
        Machine().ChangeState(GameState);
}

// A server stays when one of its clients drops out; for anyone else the disconnect ends the
// attempt.
void Connect_State::OnClientDisconnect(ClientId) {
    if (NetworkManager::Singleton()->IsServer())
        return;
    Log::Warning("{0} Client Disconnected, likely network configuration mismatch. Check network settings.", Tag());
    Machine().ChangeState(HomeState);
}

void Connect_State::OnTransportFailure() {
    Machine().ChangeState(HomeState);
}

} // namespace pw

#include "moc_Connect_State.cpp"
