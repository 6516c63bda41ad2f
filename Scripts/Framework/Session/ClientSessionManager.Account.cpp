/*
 * Keeps the session status and the account payload, and runs the attempt to authenticate.
 * AuthenticatePlayer turns down an overlapping attempt or one without internet, signs in if needed
 * and leaves the rest to AuthenticatePlayerAsync. ApplyStatus then stores the outcome, and any
 * account data in it goes on to SetAccountPayload, which saves it and raises an event.
 */
#include "Scripts/Framework/Session/ClientSessionManager.h"

#include "Platform/Core/KeyValueStore.h"
#include "Scripts/Framework/Session/TarvoKey.h"

namespace pw {

namespace {

SharedSessionStatus Refusal(int errorCode, std::string message) {
    return std::make_shared<SessionStatus>(false, SessionStatus::NewEmptyPayload(), errorCode, std::move(message));
}

} // namespace

void ClientSessionManager::SetCurrentSessionStatus(SharedSessionStatus status) {
    // Compares contents, not pointers, so a new object with equal values raises no event.
    if (*status == *_currentSessionStatus)
        return;
    // The local pointer keeps the old status alive while listeners compare it with the new one,
    // which is already current.
    const SharedSessionStatus previous = std::exchange(_currentSessionStatus, status);
    SessionStatusChangedEvent.Raise(*previous, *status);
}

void ClientSessionManager::SetAccountPayload(Json payload) {
    _accountPayload = std::move(payload);
    // Saved before the event, whereas OnAccountPayloadChanged raises the event first and saves
    // afterwards.
    SaveLocalAccountDetails();
    DebugLog(fmt::format("AccountPayload set:\n{0}", DumpJson(_accountPayload)));
    AccountPayloadChangedEvent.Raise();
}

void ClientSessionManager::SetAccountPayloadProperty(const std::string& key, Json value) {
    // Asking contains first tells a missing key from one that holds null, so setting an absent key
    // to null still counts as a change.
    if (_accountPayload.contains(key) && _accountPayload[key] == value)
        return;
    _accountPayload[key] = std::move(value);
    OnAccountPayloadChanged();
}

void ClientSessionManager::OnAccountPayloadChanged() {
    DebugLog(fmt::format("AccountPayload changed:\n{0}", DumpJson(_accountPayload)));
    AccountPayloadChangedEvent.Raise();
    SaveLocalAccountDetails();
}

Task<SharedSessionStatus> ClientSessionManager::AuthenticatePlayer() {
    DebugLog("Authenticating Player...");
    if (IsAttemptingAuthentication) {
        Log::Error("{0} Failed authentication attempt. Current attempt in progress.", Tag());
        co_return ApplyStatus(
            Refusal(SessionErrorCodes::AuthenticationInProgress, "Authentication currently in progress."));
    }
    if (!OnlineServices || !OnlineServices->IsInternetReachable()) {
        Log::Error("{0} Failed to authenticate Internet not reachable.", Tag());
        co_return ApplyStatus(Refusal(SessionErrorCodes::InternetNotReachable, "Internet Not Reachable."));
    }

    // Declared outside the block so that the block ends, and the attempt with it, before
    // ApplyStatus raises its events. A listener can then start a new attempt without being
    // refused.
    SharedSessionStatus status;
    {
        IsAttemptingAuthentication = true;
        // Clears the flag on every way out of the block, exceptions included. The session may be
        // destroyed during an await, hence the check on self.
        const Finally endAttempt([self = Ref(this)] {
            if (self)
                self->IsAttemptingAuthentication = false;
        });
        try {
            co_await SignInIfNeeded();
        } catch (const RequestFailedException& error) {
            Log::Error("{0} Failed to authenticate Online Services Anonymously, ErrorCode:{1} Message:{2}", Tag(),
                       error.ErrorCode, error.what());
            co_return Refusal(error.ErrorCode, error.what());
        }
        status = co_await AuthenticatePlayerAsync();
    }
    co_return ApplyStatus(status);
}

SharedSessionStatus ClientSessionManager::ApplyStatus(SharedSessionStatus status) {
    // The status event comes first, so its listeners still see the account payload from before
    // this result.
    SetCurrentSessionStatus(status);
    HandleAuthenticatedPayload(status->AccountPayload);
    return status;
}

Task<SharedSessionStatus> ClientSessionManager::AuthenticatePlayerAsync() {
    DebugLogError("Authenticating with stock Async method. Almost certainly missing project compile defines "
                  "TARVOSTACK_SERVICES or TARVOSTACK_BRAINCLOUD");
    co_await DelayRealtime(0.5);
    co_return Refusal(0, "");
}

Json ClientSessionManager::GetAuthenticationPayload() {
    DebugLogWarning("Using Base GetAuthenticationPayload method.");
    return Json::object();
}

void ClientSessionManager::HandleAuthenticatedPayload(const SessionStatus::Payload& payload) {
    DebugLogWarning("Using Base HandleAuthenticatedPayload method.");
    // A refusal carries an empty payload, which must not replace the stored account.
    if (payload && !payload->empty())
        SetAccountPayload(*payload);
}

Task<bool> ClientSessionManager::LogoutAsync(bool shouldForgetPlayer) {
    // The stored account goes before the logout event, so listeners that look for it no longer
    // find it.
    if (shouldForgetPlayer) {
        PreferencesStore().DeleteKey(TarvoKey::AccountPayload);
        PreferencesStore().Save();
    }
    PlayerLogoutEvent.Raise();
    co_return true;
}

} // namespace pw
