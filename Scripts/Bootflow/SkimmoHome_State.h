#pragma once

#include "Platform/Net/NetworkIds.h"
#include "Scripts/Framework/AppFlow/HomeStates.h"

namespace pw {

struct SessionStatus;

/// Between matches. Each entry loads the main menu, and then tells the player whatever needs telling. A ready
/// connection leads to the connect state, which waits for the wipe and brings up the game scene.
class SkimmoHome_State : public Home_State {
    Q_OBJECT

public:
    /// The reason of a guest that leaves of its own accord, and so needs no explanation.
    static constexpr const char* ClientRequestedDisconnectReason = "ClientRequestedDisconnected";

    /// For deep links: the player is at home and signed in, and a pending link may be followed.
    static inline Event<> DeepLinkCheckRequested;

    void OnEnterState() override;
    void OnExitState() override;

protected:
    void OnStarted() override { HookUpNetworkManagerRoutine(); }

private:
    Routine HookUpNetworkManagerRoutine();
    void OnClientConnected(ClientId clientId);
    void OnClientDisconnected();
    /// All that a host hears when its relay goes away.
    void OnTransportFailure();
    void OnSessionStatusChanged(const SessionStatus& oldSessionStatus, const SessionStatus& newSessionStatus);
    Task<> RefreshItemCatalog();

    Task<> HomeStateChecksRoutine();
    Task<> LoadMainMenu();
    Task<> ShowUpdateAvailableDialogRoutine();
    Task<> ShowDisconnectReasonDialogRoutine();

    Task<> _homeSceneChecksRoutine;
    /// The step that the checks are waiting for.
    Task<> _runningCheck;
    bool _disconnectedByHost = false;
    std::string _disconnectReason;
    bool _hasAutoShownUpdateAvailable = false;
};

} // namespace pw
