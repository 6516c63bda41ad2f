/*
 * Picks credentials, sends them to the backend and turns the outcome into a session status. The
 * preference kept in `PlayerPrefs` decides which kind is tried, and anonymous sign-in serves when
 * that kind has nothing usable. Both the automatic and the explicit route go through
 * `AuthenticateBrainCloudPlayerAsync`, which stores the account payload and the preference on
 * success. The explicit route also sets the current status itself, while the automatic one returns
 * it to its caller. The rest handles identities, the player's name and logout through the same
 * client.
 */
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"

#include "Platform/Core/KeyValueStore.h"
#include "Platform/Services/Device/GamesService.h"
#include "Scripts/Framework/Session/TarvoKey.h"

namespace pw {

namespace {

#ifdef Q_OS_ANDROID
constexpr AuthenticationType DefaultType = AuthenticationType::Google;
#else
constexpr AuthenticationType DefaultType = AuthenticationType::Anonymous;
#endif

bool IsGamesService(AuthenticationType type) {
    return type == AuthenticationType::Google || type == AuthenticationType::GameCenter;
}

} // namespace

SharedBrainCloudSessionStatus BrainCloudClientSessionManager::CurrentBrainCloudSessionStatus() const {
    return std::dynamic_pointer_cast<const BrainCloudSessionStatus>(CurrentSessionStatus());
}

void BrainCloudClientSessionManager::SetEmailAuthenticationCredentialsForSession(std::string emailAddress,
                                                                                 std::string password) {
    _emailCredentials = {std::move(emailAddress), std::move(password)};
}

void BrainCloudClientSessionManager::SetUniversalAuthenticationCredentialsForSession(std::string universalId,
                                                                                     std::string authToken) {
    _universalCredentials = {std::move(universalId), std::move(authToken)};
}

AuthenticationType BrainCloudClientSessionManager::PreferredAuthenticationType() {
    // With nothing stored, the default goes through the same text conversion as a stored value:
    // Google on Android, Anonymous elsewhere.
    return ParseAuthenticationType(PlayerPrefs().GetString(BCKey::PreferredAuthenticationType, ToString(DefaultType)));
}

Task<SharedSessionStatus> BrainCloudClientSessionManager::AuthenticatePlayerAsync() {
    Log::Info("{0} Authenticating BrainCloud...", Tag());
    BackendClient::SignIn signIn = co_await ChooseSignIn();
    // True only on a device with no stored profile and for a type other than Email. A first Google
    // sign-in gives `!false && true`, so true; a first Email sign-in gives false, and so does any
    // sign-in once a profile is stored.
    signIn.ForceCreate = !CanAutoReauthenticate() && signIn.Type != AuthenticationType::Email;

    const auto attempt = AuthenticateBrainCloudPlayerAsync(signIn, true);
    const SharedSessionStatus status = co_await attempt;
    // Only a failed games-service attempt gets a second try. If `ChooseSignIn` had already settled
    // on Anonymous, or Email or Universal credentials were refused, the failed status is returned
    // as it is.
    if (status->IsAuthenticated || !IsGamesService(signIn.Type))
        co_return status;

    const auto fallback = AuthenticateBrainCloudPlayerAsync({.ForceCreate = signIn.ForceCreate}, true);
    co_return co_await fallback;
}

Task<BackendClient::SignIn> BrainCloudClientSessionManager::ChooseSignIn() {
    using enum AuthenticationType;
    using SignIn = BackendClient::SignIn;

    const AuthenticationType type = PreferredAuthenticationType();
    if (IsGamesService(type)) {
        const std::optional<AuthenticationIds> ids = co_await AuthenticateSocialUser();
        if (ids) {
            Log::Info("{0} Social Authentication Success.", Tag());
            co_return SignIn{Google, *ids};
        }
        Log::Info("{0} Social Authentication Failed. Falling back to Anonymous Auth.", Tag());
    }
    // Email needs both parts, whereas Universal below needs only its id. The credentials live in
    // memory, so after a restart a stored Email preference finds them empty and ends in Anonymous
    // until they are set again.
    if (type == Email && !_emailCredentials.ExternalId.empty() && !_emailCredentials.AuthenticationToken.empty())
        co_return SignIn{Email, _emailCredentials};
    if (type == Universal && !_universalCredentials.ExternalId.empty())
        co_return SignIn{Universal, _universalCredentials};
    co_return SignIn{Anonymous};
}

Task<std::optional<AuthenticationIds>> BrainCloudClientSessionManager::AuthenticateSocialUser() {
    const std::optional<GamesService::Player> player = co_await GamesService::SignInAsync();
    if (!player) {
        Log::Info("Authentication failed");
        co_return std::nullopt;
    }
    Log::Info("Authentication successful");
    Log::Info("Username: {0}\nUser ID: {1}\nIsUnderage: {2}", player->UserName, player->Id,
              player->IsUnderage ? "True" : "False");
    // A player without a server code has no token to give the backend, so this counts as not being
    // signed in.
    if (player->ServerAuthCode.empty())
        co_return std::nullopt;
    co_return AuthenticationIds{player->Id, player->ServerAuthCode};
}

Task<SharedBrainCloudSessionStatus>
BrainCloudClientSessionManager::AuthenticateBrainCloudPlayerAsync(BackendClient::SignIn signIn,
                                                                  bool shouldSendAuthenticationPayload) {
    if (shouldSendAuthenticationPayload) {
        const std::string details = DumpJson(GetAuthenticationPayload(), 2);
        signIn.ExtraJson[TarvoKey::OfflineAccountDetails] = details;
        DebugLog("Adding offlineAccountDetails to Authentication payload:\n{0}", details);
    }

    BackendReply reply;
    // A call that throws becomes a failed status with error code 0, so callers handle it like a
    // refusal, which carries the backend's reason code.
    try {
        const auto call = BC->Authenticate(signIn);
        reply = co_await call;
    } catch (const std::exception& error) {
        DebugLogError(fmt::format("BC had catastrophic Authentication error:{0}.", error.what()));
        co_return std::make_shared<BrainCloudSessionStatus>(false, signIn.Type, nullptr, 0, "");
    }
    if (!reply.IsSuccess()) {
        DebugLogError(fmt::format("Failed to authenticate BC. statusCode:{0} reasonCode:{1} statusMessage:{2}.",
                                  reply.Status, reply.ReasonCode, reply.Text));
        // Dialogs show the message, so it is the sentence and not the JSON around it.
        co_return std::make_shared<BrainCloudSessionStatus>(false, signIn.Type, nullptr, reply.ReasonCode,
                                                            BCResponse::Read(reply.Text).Error->StatusMessage);
    }

    // An anonymous success leaves the preference alone. A player who prefers Google and fell back
    // to Anonymous is thus tried with Google again at the next automatic sign-in.
    if (signIn.Type != AuthenticationType::Anonymous)
        PlayerPrefs().SetString(BCKey::PreferredAuthenticationType, ToString(signIn.Type));
    const auto account = std::make_shared<Json>(BCResponse::Read(reply.Text).Data);
    // Done before the status is returned, so the payload is in place when
    // `AuthenticateAdvancedBrainCloudPlayer` sets that status.
    SetAccountPayload(*account);
    co_return std::make_shared<BrainCloudSessionStatus>(true, signIn.Type, account, 0, "");
}

Task<SharedBrainCloudSessionStatus> BrainCloudClientSessionManager::AuthenticateAdvancedBrainCloudPlayer(
    AuthenticationType authType, AuthenticationIds authIds, bool shouldSendAuthenticationPayload,
    bool shouldForceCreateAccount, bool shouldAllowProfileSwitch) {
    DebugLog("Authenticating Player...");
    IsAttemptingAuthentication = true;
    // Runs on return and on exception alike, so the flag does not stay set after a failed attempt.
    // The check covers a manager that is gone by the time the coroutine ends.
    const Finally endAttempt([self = Ref(this)] {
        if (self)
            self->IsAttemptingAuthentication = false;
    });

    const auto attempt = AuthenticateBrainCloudPlayerAsync(
        {authType, authIds, shouldForceCreateAccount, shouldAllowProfileSwitch}, shouldSendAuthenticationPayload);
    const SharedBrainCloudSessionStatus status = co_await attempt;
    // A failed attempt becomes the current status too, and its null payload is then handed on.
    SetCurrentSessionStatus(status);
    HandleAuthenticatedPayload(status->AccountPayload);
    co_return status;
}

Task<bool> BrainCloudClientSessionManager::LogoutAsync(bool shouldForgetPlayer) {
    // The backend goes first: a refusal throws before the base class has done its part of the
    // logout.
    const BackendReply reply = co_await BC->Logout(shouldForgetPlayer);
    if (!reply.IsSuccess())
        throw Exception("BrainCloud logout failed.");
    co_return co_await ClientSessionManager::LogoutAsync(shouldForgetPlayer);
}

Task<std::optional<BrainCloudClientSessionManager::Identities>>
BrainCloudClientSessionManager::GetAccountIdentitiesAsync() {
    const auto call = BC->Call("identity/list");
    const BackendReply reply = co_await call;
    if (!reply.IsSuccess())
        co_return std::nullopt;

    Identities identities;
    // Kept in a named variable because `items()` only refers to the object it walks.
    const Json listed = BrainCloudResponse(reply.Text).SelectTokenFromData("identities");
    // A null id is stored as an empty string, so the key still shows that the kind was listed.
    for (const auto& [type, externalId] : listed.items())
        identities[ParseAuthenticationType(type)] = FromJson<std::optional<std::string>>(externalId).value_or("");
    co_return identities;
}

Task<BCResponse> BrainCloudClientSessionManager::AttachEmailIdentityAsync(std::string emailAddress,
                                                                          std::string passwordString) {
    const auto call =
        BC->Call("identity/attachEmail", {{BCKey::EmailAddress, emailAddress}, {"password", passwordString}});
    const BackendReply reply = co_await call;
    co_return BCResponse::Read(reply.Text);
}

Task<std::optional<std::string>> BrainCloudClientSessionManager::SetPlayerNameAsync(std::string playerName) {
    const auto call = BC->Call("player/updateName", {{BCKey::PlayerName, playerName}});
    const BackendReply reply = co_await call;
    // A success whose reply holds no name also yields none, but without the log entry below.
    if (reply.IsSuccess())
        co_return BrainCloudResponse(reply.Text).TrySelectTokenFromData<std::string>(BCKey::PlayerName);
    DebugLogError(fmt::format("Failed to change name. statusCode:{0} reasonCode:{1} statusMessage:{2}.", reply.Status,
                              reply.ReasonCode, reply.Text));
    co_return std::nullopt;
}

} // namespace pw
