#include "Scripts/Framework/Session/ClientSessionManager.h"

namespace pw {

PW_QML_TYPE(ClientSessionManager)
PW_QML_TYPE(ServicesClientSessionManager)

void ClientSessionManager::OnCreated() {
    SessionManager::OnCreated();
    if (IsAlive())
        LoadLocalAccountDetails();
}

void ClientSessionManager::OnEnabled() {
    ServicesInitializedEvent.Subscribe(this, &ClientSessionManager::OnServicesInitialized);
}

void ClientSessionManager::OnDisabled() {
    ServicesInitializedEvent.Unsubscribe(this, &ClientSessionManager::OnServicesInitialized);
}

void ClientSessionManager::OnStarted() {
    InitializeServicesAsync();
}

void ClientSessionManager::OnServicesInitialized(bool success) {
    DebugLogWarning(fmt::format("Using Base ServicesInitializedDelegate method. Successful Initialization:{0}.",
                                success ? "True" : "False"));
    AuthenticatePlayer();
}

IOnlineServices& ClientSessionManager::Services() const {
    if (!OnlineServices)
        throw InvalidOperationException("This session has no online services.");
    return *OnlineServices;
}

Task<> ClientSessionManager::SignInIfNeeded() {
    if (!Services().IsSignedIn())
        co_await Services().SignInAnonymouslyAsync();
}

} // namespace pw

#include "moc_ClientSessionManager.cpp"
