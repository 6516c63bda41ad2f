/*
 * Runs the time between matches: entry brings up the main menu, shows the dialogs that are due one
 * by one, and finally asks for a pending deep link. The network handlers are subscribed once and
 * stay so during matches, where they record how the connection ended in _disconnectReason and
 * _disconnectedByHost for the checks of the next entry. The session handler is attached on entry
 * and detached on exit; it refreshes the item catalogue or signs in again. Leaving the state
 * cancels checks that are still running.
 */
#include "Scripts/Bootflow/SkimmoHome_State.h"

#include "Platform/Net/NetworkManager.h"
#include "Scripts/DataManagement/Items/ItemCatalog.h"
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"
#include "Scripts/Infrastructure/Errors/LocalizedErrorStrings.h"
#include "Scripts/Infrastructure/Transitions/TransitionManager.h"
#include "Scripts/Rules/ReasonCode.h"
#include "Scripts/UI/Dialogs/AppUpdateRequiredDialog.h"
#include "Scripts/UI/Dialogs/DialogPopup.h"
#include "Scripts/UI/MainMenu/MainMenuManager.h"

namespace pw {

PW_QML_TYPE(SkimmoHome_State)

using namespace LocalizedErrorStrings;

namespace {

LocalizedString ExplainDisconnect(std::string_view reason) {
    if (reason == "LobbyFull")
        return ERROR_MATCH_FULL;
    if (reason == "ServerShutdown")
        return ERROR_HOST_LEFT_MATCH;
    if (reason == "KickedFromMatch")
        return ERROR_KICKED_FROM_MATCH;
    // Also the answer for an empty reason, which is what a transport failure leaves behind.
    return ERROR_LOST_CONNECTION;
}

} // namespace

void SkimmoHome_State::OnEnterState() {
    Home_State::OnEnterState();
    const Ref<ClientSessionManager> session = ClientSessionManager::Singleton();
    session->SessionStatusChangedEvent.Subscribe(this, &SkimmoHome_State::OnSessionStatusChanged);
    const SharedSessionStatus status = session->CurrentSessionStatus();
    // The current status is passed as both old and new, so a session that is signed in already
    // gets its catalogue refresh. If it is signed out, the old status is too, and no new sign-in
    // is attempted.
    OnSessionStatusChanged(*status, *status);
    _homeSceneChecksRoutine = HomeStateChecksRoutine();
}

void SkimmoHome_State::OnExitState() {
    Home_State::OnExitState();
    if (!_homeSceneChecksRoutine.IsCompleted()) {
        Log::Info("HomeStateChecks~ Stopping, exiting state.");
        _homeSceneChecksRoutine.Cancel();
        // The step is a task of its own, so it is cancelled along with the routine that awaits it.
        _runningCheck.Cancel();
    }
    // The session may be gone by the time the state is left, so it is looked up in a way that
    // allows for none.
    if (const auto session = SessionManager::TryGetSingleton<ClientSessionManager>())
        session->SessionStatusChangedEvent.Unsubscribe(this, &SkimmoHome_State::OnSessionStatusChanged);
}

// Called from OnStarted and not on each entry, because connections end while other states are
// active. The manager may not exist that early, hence the wait.
Routine SkimmoHome_State::HookUpNetworkManagerRoutine() {
    while (!NetworkManager::Singleton())
        co_await NextFrame();
    NetworkManager& network = *NetworkManager::Singleton();
    network.ClientDisconnectedEvent.Subscribe(this, &SkimmoHome_State::OnClientDisconnected);
    network.ClientConnectedEvent.Subscribe(this, &SkimmoHome_State::OnClientConnected);
    network.TransportFailureEvent.Subscribe(this, &SkimmoHome_State::OnTransportFailure);
}

void SkimmoHome_State::OnClientConnected(ClientId clientId) {
    // Only the local player's own connection clears the record of the previous match; other
    // players' connections leave it alone.
    if (clientId != NetworkManager::Singleton()->LocalClientId())
        return;
    _disconnectReason.clear();
    _disconnectedByHost = false;
}

void SkimmoHome_State::OnClientDisconnected() {
    const NetworkManager& network = *NetworkManager::Singleton();
    // A server keeps no record here, so for a host it is OnTransportFailure that notes the loss.
    if (network.IsServer())
        return;
    _disconnectReason = network.DisconnectReason();
    Log::Info("Home_State disconnect reason:{0}", _disconnectReason);
    // "KickedFromMatch" gives true and leads to a dialog on the next entry, while
    // "ClientRequestedDisconnected" gives false and no dialog.
    _disconnectedByHost = _disconnectReason != ClientRequestedDisconnectReason;
}

void SkimmoHome_State::OnTransportFailure() {
    _disconnectReason.clear();
    _disconnectedByHost = true;
}

void SkimmoHome_State::OnSessionStatusChanged(const SessionStatus& oldSessionStatus,
                                              const SessionStatus& newSessionStatus) {
    const auto session = BrainCloudClientSessionManager::Singleton();
    // Being signed in now always leads to a refresh, whatever came before. Only the change from
    // signed in to signed out leads to a new sign-in, so a player who was offline all along is
    // left alone.
    if (newSessionStatus.IsAuthenticated) {
        RefreshItemCatalog();
    } else if (oldSessionStatus.IsAuthenticated && session->CanAutoReauthenticate()) {
        // A failed account recovery signs in again by itself.
        if (session->IsAttemptingAuthentication)
            return;
        Log::Warning("OnlineStatus lost ~ attempting to reAuthenticate.");
        session->AuthenticatePlayer();
    }
}

Task<> SkimmoHome_State::RefreshItemCatalog() {
    co_await ItemCatalog::LoadCloudItemCatalogAsync();
    // Raised only after the catalogue has loaded; a load that throws skips it.
    DeepLinkCheckRequested.Raise();
}

Task<> SkimmoHome_State::HomeStateChecksRoutine() {
    const Ref<ClientSessionManager> session = ClientSessionManager::Singleton();

    Log::Info("HomeStateChecks~ Loading HomeScene");
    _runningCheck = LoadMainMenu();
    co_await _runningCheck;

    Log::Info("HomeStateChecks~ Checking Update Available popup.");
    const bool isTooOld = session->CurrentSessionStatus()->ErrorCode == rules::ReasonCode::AppTooOld;
    // The flag is never reset, so later entries do not bring the dialog up again by themselves.
    if (!session->IsAuthenticated() && isTooOld && !_hasAutoShownUpdateAvailable) {
        _runningCheck = ShowUpdateAvailableDialogRoutine();
        co_await _runningCheck;
    }

    Log::Info("HomeStateChecks~ Checking Disconnect Reason");
    if (_disconnectedByHost) {
        _runningCheck = ShowDisconnectReasonDialogRoutine();
        co_await _runningCheck;
    }

    Log::Info("HomeStateChecks~ Checking for Deeplink");
    // Offline the routine ends here. A sign-in that comes later while at home raises the same
    // event through RefreshItemCatalog.
    if (!session->IsAuthenticated())
        co_return;
    co_await Delay(1);
    // This can follow a request from RefreshItemCatalog for the same link; the receiver skips
    // links that it has already followed.
    DeepLinkCheckRequested.Raise();
}

Task<> SkimmoHome_State::LoadMainMenu() {
    // A wipe that is moving would refuse, and leave the player in the scene of a match that has ended.
    while (TransitionManager::IsTransitioning())
        co_await NextFrame();
    try {
        const Task<> transition = TransitionManager::Instance()->FullTransitionToSceneAsync(MainMenuManager::SceneName);
        co_await transition;
    } catch (const std::exception& error) {
        // The error stops here, so the dialogs that follow still get their turn.
        Log::Exception(error);
    }
}

Task<> SkimmoHome_State::ShowUpdateAvailableDialogRoutine() {
    // Set before the wait, so an exit that cancels the dialog does not make it return on the next
    // entry.
    _hasAutoShownUpdateAvailable = true;
    const TaskSource<> acknowledged;
    const Mortal listener;
    // The handler captures a copy of the source, which completes the same task that is awaited
    // below. It is attached before the dialog shows, so no click is missed.
    AppUpdateRequiredDialog::Instance()->OkayButton().OnClick.Subscribe(&listener, [=] { acknowledged.SetResult(); });
    AppUpdateRequiredDialog::Show();
    co_await acknowledged.GetTask();
}

Task<> SkimmoHome_State::ShowDisconnectReasonDialogRoutine() {
    co_await Delay(0.5);
    const TaskSource<> acknowledged;
    DialogPopup::DisconnectedPreset()
        .WithLocalizedText(ERROR_DIALOG_GENERIC_HEADER, ExplainDisconnect(_disconnectReason))
        .WithButton(
            LocalizedString("UI_GENERAL_OK"), [=] { acknowledged.SetResult(); }, true,
            DialogPopup::SkimmoFooterButtonColor::Red)
        .Show();
    // Completed by the OK button, so the deep link check waits until the player has read the
    // message.
    co_await acknowledged.GetTask();
}

} // namespace pw

#include "moc_SkimmoHome_State.cpp"
