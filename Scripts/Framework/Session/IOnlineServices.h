#pragma once

#include "Platform/Core/Exception.h"
#include "Platform/Core/Task.h"
#include "Platform/Net/Transport.h"

#include <memory>

namespace pw {

/// A place on the relay for the host of a match.
struct HostRelayData {
    std::string Ipv4address;
    std::uint16_t Port = 0;
    Bytes AllocationIdBytes;
    Bytes ConnectionData;
    Bytes Key;
    std::string JoinCode;
};

/// A place on the relay for a guest.
struct JoinRelayData {
    std::string Ipv4address;
    std::uint16_t Port = 0;
    Bytes AllocationIdBytes;
    Bytes ConnectionData;
    Bytes HostConnectionData;
    Bytes Key;
};

/// How the search for a game server stands.
struct MatchAssignment {
    enum class StatusType { InProgress, Found, Timeout, Failed };

    StatusType Status = StatusType::InProgress;
    std::string Ip;
    std::uint16_t Port = 0;
    std::string Message;
};

/// The online services refused a request.
class RequestFailedException : public Exception {
public:
    RequestFailedException(int errorCode, const std::string& message) : Exception(message), ErrorCode(errorCode) {}

    int ErrorCode;
};

/// What the session needs of the sign-in, relay and matchmaking services. A failure fails the task.
class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;

    virtual bool IsInternetReachable() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual Task<> InitializeAsync(std::string environmentName) = 0;

    virtual bool IsSignedIn() const = 0;
    /// Fails with `RequestFailedException` when refused.
    virtual Task<> SignInAnonymouslyAsync() = 0;
    virtual std::string PlayerId() const = 0;

    virtual Task<JoinRelayData> JoinAllocationAsync(std::string joinCode) = 0;
    virtual std::shared_ptr<Transport> CreateRelayTransport(const HostRelayData& allocation) = 0;
    virtual std::shared_ptr<Transport> CreateRelayTransport(const JoinRelayData& allocation) = 0;

    /// None while the matchmaker has nothing to say about the ticket.
    virtual Task<std::optional<MatchAssignment>> GetTicketAsync(std::string ticketId) = 0;
};

} // namespace pw
