#pragma once

#include "Scripts/Framework/StateMachine/FSM_State.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"

namespace pw {

/// A phase of a friendly lobby on the server. Entering it publishes the phase to every peer.
class ServerFriendlyMatch_BaseState : public FSM_State {
    Q_OBJECT

public:
    explicit ServerFriendlyMatch_BaseState(FriendlyMatchStateType stateType) : StateType(stateType) {}

    const FriendlyMatchStateType StateType;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    /// Frees the client's bird and its place in the lobby.
    virtual void OnClientDisconnected(ClientId clientId);
};

/// Brings everyone to the social level, at first and after each match.
class ServerFriendlyMatch_LoadingState : public ServerFriendlyMatch_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* exitState MEMBER ExitState REQUIRED)
    Q_PROPERTY(QString socialSpaceLevel MEMBER _socialSpaceLevelAssetReference REQUIRED)

public:
    ServerFriendlyMatch_LoadingState() : ServerFriendlyMatch_BaseState(FriendlyMatchStateType::Social) {}

    Ref<FSM_State> ExitState;

    void OnEnterState() override;
    void OnExitState() override;

private:
    /// A level key.
    String _socialSpaceLevelAssetReference;
};

/// Until the host starts a match. Whoever leaves now, or left during the last match, gives up their place.
class ServerFriendlyMatchSocial_State : public ServerFriendlyMatch_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* playState MEMBER PlayState REQUIRED)

public:
    ServerFriendlyMatchSocial_State() : ServerFriendlyMatch_BaseState(FriendlyMatchStateType::Social) {}

    Ref<FSM_State> PlayState;

    void OnEnterState() override;
    void OnExitState() override;
};

/// One match, under the rules of its game type. A participant who leaves keeps their place, and a spectator does not.
class ServerFriendlyMatchPlay_State : public ServerFriendlyMatch_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* loadingState MEMBER LoadingState REQUIRED)

public:
    ServerFriendlyMatchPlay_State() : ServerFriendlyMatch_BaseState(FriendlyMatchStateType::Play) {}

    Ref<FSM_State> LoadingState;

    void OnEnterState() override;
    void OnExitState() override;
    void StateUpdate(float deltaTime) override;

protected:
    void OnClientDisconnected(ClientId clientId) override;

private:
    Ref<NetworkObject> _gameTypeManager;
};

} // namespace pw
