#pragma once

#include "Platform/Services/Backend/BackendClient.h"
#include "Scripts/Framework/Session/IOnlineServices.h"

namespace pw {

/// The online services as `pellowick-server` offers them. They share the backend's address and session, so they need
/// no start and no sign-in of their own.
class BackendOnlineServices : public IOnlineServices {
public:
    explicit BackendOnlineServices(BackendClient& backend) : _backend(&backend) {}

    /// From what the hosting script answered.
    static HostRelayData ReadHostRelayData(const Json& allocation, std::string joinCode);

    bool IsInternetReachable() const override { return _backend->IsNetworkReachable(); }
    bool IsInitialized() const override { return true; }
    Task<> InitializeAsync(std::string /*environmentName*/) override { return {}; }
    bool IsSignedIn() const override { return true; }
    Task<> SignInAnonymouslyAsync() override { return {}; }
    std::string PlayerId() const override { return _backend->GetStoredProfileId(); }

    Task<JoinRelayData> JoinAllocationAsync(std::string joinCode) override;
    std::shared_ptr<Transport> CreateRelayTransport(const HostRelayData& allocation) override;
    std::shared_ptr<Transport> CreateRelayTransport(const JoinRelayData& allocation) override;
    Task<std::optional<MatchAssignment>> GetTicketAsync(std::string ticketId) override;

private:
    Ref<BackendClient> _backend;
};

} // namespace pw
