#pragma once

#include "Platform/Services/Backend/BackendClient.h"
#include "Scripts/Framework/Backend/BCResponse.h"
#include "Scripts/Framework/Backend/BrainCloudResponse.h"
#include "Scripts/Framework/Session/ClientSessionManager.h"

namespace pw {

struct BrainCloudSessionStatus : SessionStatus {
    BrainCloudSessionStatus() = default;
    BrainCloudSessionStatus(bool isAuthenticated, pw::AuthenticationType authenticationType, Payload accountPayload,
                            int errorCode, std::string errorMessage)
        : SessionStatus(isAuthenticated, std::move(accountPayload), errorCode, std::move(errorMessage)),
          AuthenticationType(authenticationType) {}

    pw::AuthenticationType AuthenticationType = pw::AuthenticationType::Unknown;

    bool operator==(const BrainCloudSessionStatus&) const = default;
};

using SharedBrainCloudSessionStatus = std::shared_ptr<const BrainCloudSessionStatus>;

/// The client session over the backend: signing in, identities, and the queries that any game would make.
///
/// The bodies are split by duty: `.SignIn` and `.Queries`.
class BrainCloudClientSessionManager : public ClientSessionManager {
    Q_OBJECT

public:
    using BrainCloudSessionStatus = pw::BrainCloudSessionStatus;
    /// The external id of each kind of sign-in that the account has, other than the anonymous one.
    using Identities = std::map<AuthenticationType, std::string>;

    static Ref<BrainCloudClientSessionManager> Singleton() {
        return SessionManager::Singleton<BrainCloudClientSessionManager>();
    }

    /// A component of the same object, from creation on.
    Ref<BackendClient> BC;

    /// None while the status is one that the framework made up without asking the backend.
    SharedBrainCloudSessionStatus CurrentBrainCloudSessionStatus() const;
    /// Whether this device has signed in before.
    bool CanAutoReauthenticate() const { return !BC->GetStoredProfileId().empty(); }

    /// These two are kept in memory, for `AuthenticatePlayer` to use if that is the preferred type.
    void SetEmailAuthenticationCredentialsForSession(std::string emailAddress, std::string password);
    void SetUniversalAuthenticationCredentialsForSession(std::string universalId, std::string authToken);

    /// Signs in with exactly these credentials, and sets the session status whatever comes of it.
    Task<SharedBrainCloudSessionStatus> AuthenticateAdvancedBrainCloudPlayer(AuthenticationType authType,
                                                                             AuthenticationIds authIds,
                                                                             bool shouldSendAuthenticationPayload,
                                                                             bool shouldForceCreateAccount,
                                                                             bool shouldAllowProfileSwitch);
    /// Fails, changing nothing, unless the backend confirms it.
    Task<bool> LogoutAsync(bool shouldForgetPlayer) override;

    // These three report a failure in their result.
    Task<std::optional<Identities>> GetAccountIdentitiesAsync();
    Task<BCResponse> AttachEmailIdentityAsync(std::string emailAddress, std::string passwordString);
    /// Yields the name as the backend stored it. The caller applies it to the account.
    Task<std::optional<std::string>> SetPlayerNameAsync(std::string playerName);

    // These two yield an array of all pages' items, or fail.
    Task<Json> GetUserItemInventory();
    Task<Json> GetItemCatalog();
    Task<Json> GetXPLevelsMetadata();
    /// Unix milliseconds.
    Task<std::uint64_t> GetServerTime();

    /// Awaits a call of `BC`. A failure becomes a `BrainCloudException` with that message.
    static Task<BrainCloudResponse> Expect(Task<BackendReply> call, std::string failureMessage, std::string callerName);
    /// The same, except that a failure is a plain `Exception` holding the backend's text.
    static Task<BrainCloudResponse> Expect(Task<BackendReply> call);

protected:
    static AuthenticationType PreferredAuthenticationType();

    void OnCreated() override;
    /// With the preferred type, or anonymously if that cannot be used.
    Task<SharedSessionStatus> AuthenticatePlayerAsync() override;
    Task<std::string> CreateMatchTicketTask(Ref<MatchPlayConfigData> matchPlayConfig) override;
    Task<HostRelayData> AllocateRelayServerAndGetJoinCode(int maxConnections,
                                                          std::optional<std::string> region) override;

private:
    Task<BackendClient::SignIn> ChooseSignIn();
    /// The ids that the games service vouches for, if the player is signed in to it.
    Task<std::optional<AuthenticationIds>> AuthenticateSocialUser();
    Task<SharedBrainCloudSessionStatus> AuthenticateBrainCloudPlayerAsync(BackendClient::SignIn signIn,
                                                                          bool shouldSendAuthenticationPayload);
    Task<Json> GetAllPages(std::string operation, Json request);

    AuthenticationIds _emailCredentials;
    AuthenticationIds _universalCredentials;
};

} // namespace pw
