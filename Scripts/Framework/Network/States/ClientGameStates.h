#pragma once

#include "Scripts/Framework/Network/ServerStateType.h"
#include "Scripts/Framework/Panels/TarvoUI_State.h"

namespace pw {

/// A phase of the match on a client, the host included. It shows its panels and follows the server's phase.
class ClientGame_BaseState : public TarvoUI_State {
    Q_OBJECT

public:
    void OnEnterState() override;
    void OnExitState() override;

protected:
    virtual void OnServerGameStateChanged(ServerStateType serverState);
    virtual void OnServerStarted();
    virtual void OnTransportFailure();
};

/// Where a client starts: asks for the current phase and goes there.
class ClientSetup_State : public ClientGame_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* lobbyState MEMBER LobbyState REQUIRED)
    Q_PROPERTY(pw::FSM_State* countdownState MEMBER CountdownState REQUIRED)
    Q_PROPERTY(pw::FSM_State* playState MEMBER PlayState REQUIRED)
    Q_PROPERTY(pw::FSM_State* roundEndState MEMBER RoundEndState REQUIRED)

public:
    Ref<FSM_State> LobbyState;
    Ref<FSM_State> CountdownState;
    Ref<FSM_State> PlayState;
    Ref<FSM_State> RoundEndState;

    void OnEnterState() override;
    void StateUpdate(float deltaTime) override;

protected:
    void OnServerGameStateChanged(ServerStateType serverState) override;

private:
    bool _HasRequestedState = false;
};

/// Also where a client stays once the game is over.
class ClientLobby_State : public ClientGame_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::TarvoUIPanel* gameOverPanel MEMBER _GameOverPanel)
    Q_PROPERTY(pw::FSM_State* countdownState MEMBER CountdownState REQUIRED)

public:
    Ref<FSM_State> CountdownState;

protected:
    void OnServerGameStateChanged(ServerStateType serverState) override;

    Ref<TarvoUIPanel> _GameOverPanel;
};

/// Ends at this peer's own kick-off tick, which on a guest comes before the server's word.
class ClientCountdown_State : public ClientGame_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* playState MEMBER PlayState REQUIRED)

public:
    Ref<FSM_State> PlayState;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    void OnServerGameStateChanged(ServerStateType serverState) override;

private:
    void OnKickOffPlay();
};

class ClientPlay_State : public ClientGame_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* roundEndState MEMBER RoundEndState REQUIRED)
    Q_PROPERTY(pw::FSM_State* countdownState MEMBER CountdownState REQUIRED)

public:
    Ref<FSM_State> RoundEndState;
    Ref<FSM_State> CountdownState;

protected:
    void OnServerGameStateChanged(ServerStateType serverState) override;
};

class ClientRoundEnd_State : public ClientGame_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* lobbyState MEMBER LobbyState REQUIRED)

public:
    Ref<FSM_State> LobbyState;

protected:
    void OnServerGameStateChanged(ServerStateType serverState) override;
};

} // namespace pw
