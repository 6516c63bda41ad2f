/*
 * Runs a match on the server as a ring of states: lobby, countdown, play, round end and back to
 * the lobby, which branches off to game over once the game is finished. The shared base publishes
 * the phase on entry and holds the network subscriptions, so each override calls it first. Lobby
 * and round end leave when a timer counted down in StateUpdate runs out; countdown and play leave
 * on a static event that they listen to only while active.
 */
#include "Scripts/Framework/Network/States/ServerGameStates.h"

#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Framework/Network/NetworkGameManager.h"
#include "Scripts/Framework/Session/SessionManager.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

PW_QML_BASE(ServerGame_BaseState)
PW_QML_TYPE(ServerLobby_State)
PW_QML_TYPE(ServerCountdown_State)
PW_QML_TYPE(ServerPlay_State)
PW_QML_TYPE(ServerRoundEnd_State)
PW_QML_TYPE(ServerGameOver_State)

namespace {

Ref<NetworkManager> Network() {
    return NetworkManager::Singleton();
}

} // namespace

void ServerGame_BaseState::OnEnterState() {
    FSM_State::OnEnterState();
    Network()->ServerStartedEvent.Subscribe(this, &ServerGame_BaseState::OnServerStarted);
    Network()->TransportFailureEvent.Subscribe(this, &ServerGame_BaseState::OnTransportFailure);
    GameTypeManager::Singleton()->ChangeServerState(StateType);
}

void ServerGame_BaseState::OnExitState() {
    FSM_State::OnExitState();
    // Entry needs the network manager, but exit tolerates its absence, as there is then nothing to
    // unsubscribe from.
    if (const auto network = Network()) {
        network->ServerStartedEvent.Unsubscribe(this);
        network->TransportFailureEvent.Unsubscribe(this);
    }
}

void ServerGame_BaseState::OnServerStarted() {
    Log::Info("{0} Server Started.", Tag());
}

void ServerGame_BaseState::OnTransportFailure() {
    Log::Info("Transport Failure.");
}

void ServerLobby_State::OnEnterState() {
    ServerGame_BaseState::OnEnterState();
    IsGameOver = GameTypeManager::Singleton()->IsGameOver();
    LobbyTimer = IsGameOver ? GameOverDuration : LobbyWaitDuration;
    LobbyTimeout = LobbyTimeoutDuration;
    AllPlayersConnected = true;
    // A finished game loads no level, so the flag starts true and StateUpdate is not held back.
    // Otherwise it must be false before LoadNextLevel starts, because that sets it to true.
    HasDeterminedLevelKey = IsGameOver;
    if (!IsGameOver)
        _levelKeyTask = LoadNextLevel();
}

void ServerLobby_State::OnExitState() {
    ServerGame_BaseState::OnExitState();
    _levelKeyTask.Cancel();
}

// C++ allows no co_await inside a catch handler, so success returns from the try block and the
// lines after the handler serve failure alone. The flag then stays false, which keeps the lobby
// from counting down.
Task<> ServerLobby_State::LoadNextLevel() {
    try {
        const Task<std::string> choice = GameTypeManager::Singleton()->DetermineLevelKeyAsync();
        const std::string levelKey = co_await choice;
        NetworkGameManager::Singleton()->LoadLevel(levelKey);
        HasDeterminedLevelKey = true;
        co_return;
    } catch (const std::exception& error) {
        Log::Error("{0} Could not determine the next level, leaving the match: {1}", Tag(), error.what());
    }

    // The first lobby is entered while the game is still being set up, before anyone listens for an exit.
    co_await NextFrame();
    NetworkGameManager::Singleton()->ExitGame();
}

// Passes three gates in order: level chosen, connections settled, everyone ready. Readiness is
// checked on each update, so a player who stops being ready pauses the timer without resetting it:
// with 2 of 5 seconds used, 3 remain when all are ready again. A finished game skips that gate.
void ServerLobby_State::StateUpdate(float deltaTime) {
    if (!HasDeterminedLevelKey)
        return;
    if (!HasGameStarted)
        HasGameStarted = WaitForConnections(deltaTime);
    if (!HasGameStarted || (!IsGameOver && !AreAllPlayersReady()))
        return;

    LobbyTimer -= deltaTime;
    if (LobbyTimer <= 0)
        Machine().ChangeState(IsGameOver ? GameOverState : CountdownState);
}

// Counts the timeout down before looking at the players, so the wait ends even if they never link
// up: 30 seconds in steps of 0.5 end on the 60th call. Once this returns true, StateUpdate stops
// calling it, in later lobbies too.
bool ServerLobby_State::WaitForConnections(float deltaTime) {
    const auto session = SessionManager::Singleton();
    LobbyTimeout -= deltaTime;
    if (LobbyTimeout <= 0) {
        const NetworkConnectType type = session->SessionConnectionType;
        if (type == NetworkConnectType::Dedicated || type == NetworkConnectType::Standalone)
            Log::Error("{0} Lobby Timed out waiting for players to connect ~ continuing with connected players.",
                       Tag());
        return true;
    }

    const auto expectedCount = session->GetPayloadCount();
    if (expectedCount == 0) {
        Log::Error("{0} expecting 0 players. Something not set correctly in PayloadMap.", Tag());
        return true;
    }

    const std::vector<ClientId> clients = Network()->ConnectedClientsIds();
    AllPlayersConnected =
        std::ranges::all_of(clients, [&](ClientId client) { return session->NetworkPlayerIdMap().contains(client); });
    if (!AllPlayersConnected) {
        Log::Info("{0} Not all Players Connected Yet. Expecting:{1} clients, connected players:{2}.", Tag(),
                  expectedCount, clients.size());
    }
    return AllPlayersConnected;
}

bool ServerLobby_State::AreAllPlayersReady() {
    return std::ranges::all_of(Network()->ConnectedClientsIds(), [](ClientId client) {
        // A client without a player component counts as not ready.
        const NetworkPlayer* player = NetworkGameManager::Singleton()->GetPlayerComponent(client);
        return player && player->IsReady.Value();
    });
}

void ServerCountdown_State::OnEnterState() {
    ServerGame_BaseState::OnEnterState();
    const NetworkTime now = Network()->LocalTime();
    const float ticks = CountdownDuration * static_cast<float>(now.TickRate);
    // Rounds down to whole ticks: 0.25 seconds at 30 ticks per second is 7.5, so play starts 7
    // ticks from now.
    NetworkGameManager::Singleton()->SetKickOffPlayTick(now.Tick + static_cast<int>(std::floor(ticks)));
    NetworkGameManager::KickOffPlayEvent.Subscribe(this, &ServerCountdown_State::OnKickOffPlay);
}

void ServerCountdown_State::OnExitState() {
    ServerGame_BaseState::OnExitState();
    NetworkGameManager::KickOffPlayEvent.Unsubscribe(this);
}

void ServerCountdown_State::OnKickOffPlay() {
    Machine().ChangeState(PlayState);
}

void ServerPlay_State::OnEnterState() {
    ServerGame_BaseState::OnEnterState();
    GameTypeManager::RoundOverEvent.Subscribe(this, &ServerPlay_State::OnRoundOver);
}

void ServerPlay_State::OnExitState() {
    ServerGame_BaseState::OnExitState();
    GameTypeManager::RoundOverEvent.Unsubscribe(this);
}

void ServerPlay_State::OnRoundOver() {
    Machine().ChangeState(RoundEndState);
}

void ServerRoundEnd_State::OnEnterState() {
    ServerGame_BaseState::OnEnterState();
    RoundEndTimer = RoundEndDuration;
}

// Returns to the lobby even after the last round; the lobby asks on entry whether the game is
// over.
void ServerRoundEnd_State::StateUpdate(float deltaTime) {
    RoundEndTimer -= deltaTime;
    if (RoundEndTimer <= 0)
        Machine().ChangeState(LobbyState);
}

void ServerGameOver_State::OnEnterState() {
    ServerGame_BaseState::OnEnterState();
    GameTypeManager::Singleton()->CompileMatchResults();
}

} // namespace pw

#include "moc_ServerGameStates.cpp"
