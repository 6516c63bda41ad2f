#pragma once

#include "Scripts/Framework/Network/ServerStateType.h"
#include "Scripts/Framework/StateMachine/FSM_State.h"

namespace pw {

/// A phase of the match on the server. Entering it publishes the phase to every peer.
class ServerGame_BaseState : public FSM_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* gameOverState MEMBER GameOverState)

public:
    explicit ServerGame_BaseState(ServerStateType stateType = ServerStateType::None) : StateType(stateType) {}

    Ref<FSM_State> GameOverState;
    ServerStateType StateType;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    virtual void OnServerStarted();
    virtual void OnTransportFailure();
};

/// Between rounds: has the next level loaded and waits for the players, or ends a match that is over.
class ServerLobby_State : public ServerGame_BaseState {
    Q_OBJECT
    Q_PROPERTY(float gameOverDuration MEMBER GameOverDuration)
    Q_PROPERTY(float lobbyWaitDuration MEMBER LobbyWaitDuration)
    Q_PROPERTY(float lobbyTimeoutDuration MEMBER LobbyTimeoutDuration)
    Q_PROPERTY(pw::FSM_State* countdownState MEMBER CountdownState REQUIRED)

public:
    ServerLobby_State() : ServerGame_BaseState(ServerStateType::Lobby) {}

    // Seconds, read on entry.
    float GameOverDuration = 0;
    /// Runs only while every player is ready, and that wait has no limit.
    float LobbyWaitDuration = 0;
    /// How long a match's first lobby waits for every connection to be linked to a player.
    float LobbyTimeoutDuration = 30;
    Ref<FSM_State> CountdownState;

    void OnEnterState() override;
    void OnExitState() override;
    void StateUpdate(float deltaTime) override;

protected:
    /// Set by the first lobby of the match, and never cleared.
    bool HasGameStarted = false;
    bool IsGameOver = false;
    float LobbyTimer = 0;
    float LobbyTimeout = 0;
    bool AllPlayersConnected = true;
    bool HasDeterminedLevelKey = false;

private:
    Task<> LoadNextLevel();
    /// True once the wait is over.
    bool WaitForConnections(float deltaTime);
    static bool AreAllPlayersReady();

    Task<> _levelKeyTask;
};

/// Schedules the kick-off tick on every peer and waits for it.
class ServerCountdown_State : public ServerGame_BaseState {
    Q_OBJECT
    Q_PROPERTY(float countdownDuration MEMBER CountdownDuration)
    Q_PROPERTY(pw::FSM_State* playState MEMBER PlayState REQUIRED)

public:
    ServerCountdown_State() : ServerGame_BaseState(ServerStateType::Countdown) {}

    /// Seconds, read on entry.
    float CountdownDuration = 0;
    Ref<FSM_State> PlayState;

    void OnEnterState() override;
    void OnExitState() override;

private:
    void OnKickOffPlay();
};

class ServerPlay_State : public ServerGame_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* roundEndState MEMBER RoundEndState REQUIRED)

public:
    ServerPlay_State() : ServerGame_BaseState(ServerStateType::Play) {}

    Ref<FSM_State> RoundEndState;

    void OnEnterState() override;
    void OnExitState() override;

private:
    void OnRoundOver();
};

class ServerRoundEnd_State : public ServerGame_BaseState {
    Q_OBJECT
    Q_PROPERTY(float roundEndDuration MEMBER RoundEndDuration)
    Q_PROPERTY(pw::FSM_State* lobbyState MEMBER LobbyState REQUIRED)

public:
    ServerRoundEnd_State() : ServerGame_BaseState(ServerStateType::RoundEnd) {}

    /// Seconds, read on entry.
    float RoundEndDuration = 0;
    Ref<FSM_State> LobbyState;
    float RoundEndTimer = 0;

    void OnEnterState() override;
    void StateUpdate(float deltaTime) override;
};

/// Lasts until the game is left.
class ServerGameOver_State : public ServerGame_BaseState {
    Q_OBJECT

public:
    ServerGameOver_State() : ServerGame_BaseState(ServerStateType::GameOver) {}

    void OnEnterState() override;
};

} // namespace pw
