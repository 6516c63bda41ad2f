/*
 * Sets up the match on entry, watches for reasons to end it, and tears down the connection on
 * exit. A client has nothing to set up, while the other roles need a NetworkGameManager that
 * accepts the setup. Failure, disconnection and a request to exit all just change to HomeState, so
 * the cleanup is left to OnExitState.
 */
#include "Scripts/Framework/AppFlow/Game_State.h"

#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Framework/Session/SessionManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

PW_QML_TYPE(Game_State)

void Game_State::OnEnterState() {
    FSM_State::OnEnterState();
    const Ref<NetworkManager> network = NetworkManager::Singleton();
    network->TransportFailureEvent.Subscribe(this, &Game_State::OnTransportFailure);
    network->ClientDisconnectedEvent.Subscribe(this, &Game_State::OnClientDisconnected);
    NetworkGameManager::ExitGameEvent.Subscribe(this, &Game_State::OnExitGame);

    // Called directly, so other subscribers to the network's failure event do not hear of it. The
    // subscriptions are already in place by now, and leaving removes them as usual.
    if (!SetUpMatch())
        OnTransportFailure();
}

bool Game_State::SetUpMatch() const {
    const NetworkConnectType connectionType = SessionManager::Singleton()->SessionConnectionType;
    if (connectionType == NetworkConnectType::Client)
        return true;
    if (connectionType == NetworkConnectType::None) {
        Log::Error("{0} ConnectionType set to None. Returning to Main Menu.", Tag());
        return false;
    }

    const auto game = NetworkGameManager::Singleton();
    // A missing manager and a setup that fails end in the same error.
    if (game && game->SetupGameManagerServer())
        return true;
    Log::Error("{0} Failed to set up GameTypeManager, returning to Main Menu.", Tag());
    return false;
}

void Game_State::OnExitState() {
    FSM_State::OnExitState();
    if (NetworkManager* network = NetworkManager::Singleton()) {
        // The handlers go first, so that the disconnects and the shutdown below cannot call back
        // into a state that is being left.
        network->TransportFailureEvent.Unsubscribe(this, &Game_State::OnTransportFailure);
        network->ClientDisconnectedEvent.Unsubscribe(this, &Game_State::OnClientDisconnected);
        // Clients are disconnected one by one before the shutdown, because this call is what
        // carries the reason to them.
        for (const ClientId clientId : network->ConnectedClientsIds())
            network->DisconnectClient(clientId, ServerShutdownReason);
        network->Shutdown();
    }
    // This event does not hang on the network object, so it is unsubscribed even when that is
    // already gone.
    NetworkGameManager::ExitGameEvent.Unsubscribe(this, &Game_State::OnExitGame);
    if (const auto session = SessionManager::TryGetSingleton())
        session->ResetPayloadAndIdMaps();
}

void Game_State::OnClientDisconnected(ClientId clientId) {
    const NetworkManager& network = *NetworkManager::Singleton();
    Log::Info("{0} DisconnectEvent, ForClient:{1}, Reason:{2}.", Tag(), clientId, network.DisconnectReason());
    // On a server the match goes on without the client that left.
    if (!network.IsServer())
        Machine().ChangeState(HomeState);
}

void Game_State::OnTransportFailure() {
    Log::Info("{0} OnTransportFailure, returning to HomeState", Tag());
    Machine().ChangeState(HomeState);
}

void Game_State::OnExitGame() {
    Log::Info("{0} ExitGame, returning to HomeState", Tag());
    Machine().ChangeState(HomeState);
}

} // namespace pw

#include "moc_Game_State.cpp"
