#pragma once

#include "Scripts/Framework/Panels/TarvoUI_State.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

/// Between matches: waits until the session has prepared a connection.
class Home_State : public FSM_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* connectState MEMBER ConnectState REQUIRED)

public:
    Ref<FSM_State> ConnectState;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    /// Ignores a failure.
    virtual void OnConnectReady(bool success);
};

/// Hosts a match on this device as soon as it is entered.
class Sandbox_State : public Home_State {
    Q_OBJECT

public:
    void OnEnterState() override;

protected:
    virtual void QuickLaunchSandbox();
    void OnConnectReady(bool success) override;
};

/// Within home: the menus, until a search for a connection begins.
class Menus_State : public TarvoUI_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* searchingState MEMBER SearchingState REQUIRED)
    Q_PROPERTY(pw::FSM_Machine* menuMachine MEMBER MenuMachine)

public:
    Ref<FSM_State> SearchingState;
    Ref<FSM_Machine> MenuMachine;

    void OnEnterState() override;
    void OnExitState() override;

private:
    void OnNetworkSearch();
};

/// Within home: a search is under way, and a failure leads back to the menus.
class Searching_State : public TarvoUI_State {
    Q_OBJECT
    Q_PROPERTY(pw::FSM_State* menusState MEMBER MenusState REQUIRED)

public:
    Ref<FSM_State> MenusState;

    void OnEnterState() override;
    void OnExitState() override;

private:
    void OnConnectReady(bool success);
};

} // namespace pw
