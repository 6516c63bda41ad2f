/*
 * Declares the client's states for setup, social and play, on a base that listens for the match's
 * phase. The states to go to are not built here: QML must supply them through the required
 * properties.
 */
#pragma once

#include "Scripts/Framework/Panels/TarvoUI_State.h"
#include "Scripts/Gameplay/Simulation/Match/FriendlyMatchManager.h"

namespace pw {

/// A phase of a friendly lobby on a client, the host included.
class ClientFriendlyMatch_BaseState : public TarvoUI_State {
    Q_OBJECT

public:
    // An override must call this one, or the state hears of no phase changes.
    void OnEnterState() override;
    void OnExitState() override;

protected:
    // Runs for phase events while the state is entered. An override may change the machine's
    // state.
    virtual void OnFriendlyMatchStateChanged(FriendlyMatchStateType state);
};

// Can lead to either of the others, as the match may already be under way.
class ClientFriendlyMatchSetup_State : public ClientFriendlyMatch_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* socialState MEMBER SocialState REQUIRED)
    Q_PROPERTY(pw::FSM_State* playState MEMBER PlayState REQUIRED)

public:
    Ref<FSM_State> SocialState;
    Ref<FSM_State> PlayState;

    void OnEnterState() override;

protected:
    void OnFriendlyMatchStateChanged(FriendlyMatchStateType state) override;
};

// Leaves for play alone.
class ClientFriendlyMatchSocial_State : public ClientFriendlyMatch_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* playState MEMBER PlayState REQUIRED)

public:
    Ref<FSM_State> PlayState;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    void OnFriendlyMatchStateChanged(FriendlyMatchStateType state) override;
};

// Leaves for social alone, and needs nothing of its own on entry or exit.
class ClientFriendlyMatchPlay_State : public ClientFriendlyMatch_BaseState {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* socialState MEMBER SocialState REQUIRED)

public:
    Ref<FSM_State> SocialState;

protected:
    void OnFriendlyMatchStateChanged(FriendlyMatchStateType state) override;
};

} // namespace pw
