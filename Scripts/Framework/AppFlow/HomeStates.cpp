/*
 * Moves the app from its menus to connecting, driven by events of the client session. Each state
 * subscribes on entry and unsubscribes on exit, so entry needs a living session while exit copes
 * without one. Home_State and Searching_State both hear ConnectReadyEvent and split the outcomes:
 * the first acts on success, the second on failure.
 */
#include "Scripts/Framework/AppFlow/HomeStates.h"

#include "Scripts/Framework/Session/ClientSessionManager.h"

namespace pw {

PW_QML_TYPE(Home_State)
PW_QML_TYPE(Sandbox_State)
PW_QML_TYPE(Menus_State)
PW_QML_TYPE(Searching_State)

namespace {

/// When the app quits, the session may go before the states do.
Ref<ClientSessionManager> RemainingSession() {
    return SessionManager::TryGetSingleton<ClientSessionManager>();
}

} // namespace

void Home_State::OnEnterState() {
    FSM_State::OnEnterState();
    ClientSessionManager::Singleton()->ConnectReadyEvent.Subscribe(this, &Home_State::OnConnectReady);
}

void Home_State::OnExitState() {
    FSM_State::OnExitState();
    if (const auto session = RemainingSession())
        session->ConnectReadyEvent.Unsubscribe(this, &Home_State::OnConnectReady);
}

void Home_State::OnConnectReady(bool success) {
    if (success)
        Machine().ChangeState(ConnectState);
}

// The base class subscribes first, so the result is heard even if hosting reports it at once.
void Sandbox_State::OnEnterState() {
    Home_State::OnEnterState();
    QuickLaunchSandbox();
}

void Sandbox_State::QuickLaunchSandbox() {
    ClientSessionManager::Singleton()->HostLocally(Json::object());
}

// A failure is only logged: the base class ignores it, and the sandbox stays in this state without
// another attempt.
void Sandbox_State::OnConnectReady(bool success) {
    if (!success)
        Log::Error("{0} Failed to quick-host! Not sure how this failed.", Tag());
    Home_State::OnConnectReady(success);
}

void Menus_State::OnEnterState() {
    TarvoUI_State::OnEnterState();
    ClientSessionManager::Singleton()->NetworkSearchEvent.Subscribe(this, &Menus_State::OnNetworkSearch);
}

void Menus_State::OnExitState() {
    TarvoUI_State::OnExitState();
    if (const auto session = RemainingSession())
        session->NetworkSearchEvent.Unsubscribe(this, &Menus_State::OnNetworkSearch);
}

void Menus_State::OnNetworkSearch() {
    Machine().ChangeState(SearchingState);
}

void Searching_State::OnEnterState() {
    TarvoUI_State::OnEnterState();
    ClientSessionManager::Singleton()->ConnectReadyEvent.Subscribe(this, &Searching_State::OnConnectReady);
}

void Searching_State::OnExitState() {
    TarvoUI_State::OnExitState();
    if (const auto session = RemainingSession())
        session->ConnectReadyEvent.Unsubscribe(this, &Searching_State::OnConnectReady);
}

// Success needs nothing here, since Home_State then changes to ConnectState and so leaves home
// altogether.
void Searching_State::OnConnectReady(bool success) {
    if (!success)
        Machine().ChangeState(MenusState);
}

} // namespace pw

#include "moc_HomeStates.cpp"
