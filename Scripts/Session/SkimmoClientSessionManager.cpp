/*
 * Ties the session to the game's events, watches the connection and runs the reloads that the
 * other operations share. A session can be ended here by the periodic connectivity check or by a
 * global backend error, and both go through MarkSignedOut, which keeps the account payload.
 * Subscriptions last from OnEnabled to OnDisabled, and the connectivity check starts in OnStarted.
 */
#include "Scripts/Session/SkimmoClientSessionManager.h"

#include "Scripts/Framework/Network/GameTypeManager.h"
#include "Scripts/Rules/ReasonCode.h"

namespace pw {

PW_QML_TYPE(SkimmoClientSessionManager)

void SkimmoClientSessionManager::OnCreated() {
    BrainCloudClientSessionManager::OnCreated();
    // The base's OnCreated can leave this object no longer alive. Such an object must not
    // broadcast an account or start loading credentials.
    if (!IsAlive())
        return;
    SkimmoAccountDetails::BroadcastAccountDetailsChanged();
    SetMatchDetails({});
    if (PreferredAuthenticationType() == AuthenticationType::Email)
        _loadingEmailCredentials = LoadEmailCredentials();
}

// Every subscription made here needs its counterpart in OnDisabled, or the event would go on
// calling an object that is disabled.
void SkimmoClientSessionManager::OnEnabled() {
    using Self = SkimmoClientSessionManager;
    BrainCloudClientSessionManager::OnEnabled();
    MatchDetailsUpdatedEvent.Subscribe(this, &Self::OnMatchDetailsUpdated);
    SkimmoAccountDetails::AccountDetailsChangedEvent.Subscribe(this, &Self::OnAccountDetailsChanged);
    GameTypeManager::RoundOverEvent.Subscribe(this, &Self::OnRoundOver);
    BC->GlobalErrorEvent.Subscribe(this, &Self::OnGlobalError);
}

void SkimmoClientSessionManager::OnDisabled() {
    BrainCloudClientSessionManager::OnDisabled();
    MatchDetailsUpdatedEvent.Unsubscribe(this);
    SkimmoAccountDetails::AccountDetailsChangedEvent.Unsubscribe(this);
    GameTypeManager::RoundOverEvent.Unsubscribe(this);
    // The client may already be gone when this object is disabled, and then there is nothing to
    // unsubscribe from.
    if (BC)
        BC->GlobalErrorEvent.Unsubscribe(this);
}

void SkimmoClientSessionManager::OnStarted() {
    BrainCloudClientSessionManager::OnStarted();
    CheckOnlineConnectivityRoutine();
}

void SkimmoClientSessionManager::SetEnableBrainCloudLogging(bool isEnabled) {
    // The exchange stores the new value and returns the old one, so setting the same value twice
    // logs only once.
    if (std::exchange(BC->IsLoggingEnabled, isEnabled) != isEnabled)
        Log::Info("BrainCloud logging {0}.", isEnabled ? "enabled" : "disabled");
}

Routine SkimmoClientSessionManager::CheckOnlineConnectivityRoutine() {
    bool wasAuthenticated = false;
    while (true) {
        co_await Delay(CONNECTIVITY_CHECK_INTERVAL);
        if (!Services().IsInternetReachable())
            MarkSignedOut(AuthenticationType::Unknown, SessionErrorCodes::InternetNotReachable, "Internet unreachable");
        // Sends once per sign-in that the checks notice. If five checks in a row find out, in, in,
        // out, in, the second and the fifth send. A sign-out and return between two checks goes
        // unnoticed. Reachability is tested first, so a lost connection already counts as signed
        // out in the same pass.
        if (IsAuthenticated() && !wasAuthenticated)
            _accountDetails.TutorialProgress.SendProgressToServer();
        wasAuthenticated = IsAuthenticated();
    }
}

void SkimmoClientSessionManager::OnGlobalError(const BackendReply& failure) {
    using namespace rules::ReasonCode;
    const int code = failure.ReasonCode;
    if (VerboseGlobalErrorLogging) {
        Log::Error("Global BrainCloudError, status:{0} reasonCode:{1}, {2}", failure.Status, code,
                   BrainCloudException("A global error has occurred.", failure.Text, "OnGlobalError").Message());
    }
    // Other errors are at most logged and leave the session as it is. Only these three mean that
    // the sign-in no longer holds.
    if (code != SessionExpired && code != NoSession && code != Unreachable)
        return;

    Log::Error("Global BrainCloudError~ session failure, errorCode:{0}. Player is no longer authenticated.", code);
    // There may be no status yet, hence the test for null. Otherwise the type is carried over, so
    // the signed-out status still tells how the player had signed in.
    const SharedBrainCloudSessionStatus status = CurrentBrainCloudSessionStatus();
    MarkSignedOut(status ? status->AuthenticationType : AuthenticationType::Unknown, code,
                  fmt::format("Session error:{0}", code));
}

void SkimmoClientSessionManager::MarkSignedOut(AuthenticationType type, int errorCode, std::string message) {
    // The payload is copied into a new object, so later changes to the account do not alter a
    // status that has been handed out.
    SetCurrentSessionStatus(std::make_shared<BrainCloudSessionStatus>(
        false, type, std::make_shared<Json>(AccountPayload()), errorCode, std::move(message)));
}

// Raises the flag before loading and does not lower it itself, so a failed load leaves the data
// marked for a later try. Failures end here, which lets callers drop the task or combine it with
// others. The pointer must stay valid until the load ends; the callers pass static flags.
Task<> SkimmoClientSessionManager::Reload(bool* isOutOfSync, Task<> (*load)()) {
    *isOutOfSync = true;
    try {
        co_await load();
    } catch (const std::exception& error) {
        Log::Error("A reload from the backend failed, and is left for later. {0}", error.what());
    }
}

// This and the two reloads below return a task that is already running. Hatching awaits its
// reloads, while account recovery lets them finish on their own.
Task<> SkimmoClientSessionManager::ReloadInventory() {
    return Reload(&UserItemInventory::IsOutOfSync, UserItemInventory::LoadCloudInventoryAsync);
}

Task<> SkimmoClientSessionManager::ReloadAviary() {
    return Reload(&Aviary::IsOutOfSync, Aviary::LoadCloudAviaryAsync);
}

Task<> SkimmoClientSessionManager::ReloadPartsPool() {
    return Reload(&BirdPartCatalog::PartsPoolIsOutOfSync, BirdPartCatalog::LoadCloudPartsPoolAsync);
}

} // namespace pw

#include "moc_SkimmoClientSessionManager.cpp"
