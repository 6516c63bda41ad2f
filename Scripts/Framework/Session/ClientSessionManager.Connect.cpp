/*
 * Prepares a connection by one of four routes: a direct address, hosting on a relay, joining a
 * relay by code, or a matchmaking ticket. A route raises NetworkSearchEvent, sets the transport
 * and the connection payload, and ends in FinishConnecting, which passes false to
 * ConnectReadyEvent when the type is None. A relay route that fails reports None and also
 * rethrows, while a failed match search reports None and returns normally.
 */
#include "Scripts/Framework/Session/ClientSessionManager.h"

#include "Platform/Net/NetworkManager.h"
#include "Platform/Net/UdpTransport.h"
#include "Scripts/Framework/Session/MatchDetailsHelper.h"
#include "Scripts/Framework/Session/TarvoKey.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"

#include <fmt/ranges.h>

namespace pw {

namespace {

constexpr double LanConnectDelay = 0.1;
constexpr double TicketPollInterval = 1;

NetworkManager& Network() {
    return *Ref(NetworkManager::Singleton());
}

void UseDirectTransport(const std::string& address, std::uint16_t port) {
    Network().SetTransport(std::make_shared<UdpTransport>(address, port));
}

/// Enough to tell connections apart in a log without giving them away.
std::string FirstTwoBytes(const Bytes& bytes) {
    // The minimum keeps the span within bounds for empty or one-byte input. The bytes 18, 52 and
    // 86 give "18 52".
    return fmt::format("{0}", fmt::join(std::span(bytes).first(std::min<std::size_t>(bytes.size(), 2)), " "));
}

} // namespace

std::uint16_t ClientSessionManager::GamePort() {
    // A port given at launch wins over the default.
    return LaunchOptions::Current.Port.value_or(DefaultGamePort);
}

void ClientSessionManager::SetClientConnectPayload(const Json& clientPayload) {
    // Replaces the connection data as a whole, so callers finish the payload before passing it in.
    Network().ConnectionData = DumpJson(clientPayload);
}

Json ClientSessionManager::GetConnectionPayload() {
    DebugLogWarning("Using Base GetConnectionPayload method.");
    return Json::object();
}

std::string ClientSessionManager::GetRelayJoinCode() const {
    return MatchDetailsHelper::RelayCode();
}

void ClientSessionManager::FinishConnecting(NetworkConnectType connectionType) {
    // Stored before the event, so listeners can read the type from the session.
    SessionConnectionType = connectionType;
    ConnectReadyEvent.Raise(connectionType != NetworkConnectType::None);
}

Task<> ClientSessionManager::ConnectLAN(NetworkConnectType connectionType, std::string ipAddress, std::uint16_t port,
                                        Json matchDetails) {
    NetworkSearchEvent.Raise();
    UseDirectTransport(ipAddress, port);
    SetMatchDetailsPayload(std::move(matchDetails));
    SetClientConnectPayload(GetConnectionPayload());
    // Keeps the ready event from following the search event within the same call.
    co_await DelayRealtime(LanConnectDelay);
    FinishConnecting(connectionType);
}

Task<> ClientSessionManager::HostLocally(Json matchDetails) {
    return ConnectLAN(NetworkConnectType::Host, LoopbackAddress, GamePort(), std::move(matchDetails));
}

Task<> ClientSessionManager::HostRelayServer(Json matchDetails) {
    NetworkSearchEvent.Raise();
    SetMatchDetailsPayload(std::move(matchDetails));
    try {
        co_await SignInIfNeeded();
        const auto allocating = AllocateRelayServerAndGetJoinCode(MatchDetailsHelper::MaxPlayers(), std::nullopt);
        const HostRelayData allocation = co_await allocating;
        Network().SetTransport(Services().CreateRelayTransport(allocation));
        Log::Info("Successfully hosted Relay server. JoinCode: {0}", allocation.JoinCode);

        // The type and the relay code are set before the payload is built and the match details
        // are broadcast, so both steps already find them in place.
        SessionConnectionType = NetworkConnectType::Host;
        MatchDetailsHelper::SetRelayCode(allocation.JoinCode);
        SetClientConnectPayload(GetConnectionPayload());
        BroadcastMatchDetailsUpdated();
    } catch (const std::exception&) {
        // Also undoes the Host type if a step after that assignment failed.
        FinishConnecting(NetworkConnectType::None);
        throw;
    }
    // Stays outside the try block, so an exception from a ready listener is not reported a second
    // time as a failed connection.
    FinishConnecting(NetworkConnectType::Host);
}

// Without co_await or co_return this is no coroutine, so it throws at the call and not when
// awaited. HostRelayServer makes the call inside its try block and therefore still reports None.
Task<HostRelayData> ClientSessionManager::AllocateRelayServerAndGetJoinCode(int, std::optional<std::string>) {
    throw InvalidOperationException("This session cannot allocate a relay server.");
}

// The join code is taken by value because it is read after the sign-in has been awaited, when a
// caller's string could be gone.
Task<> ClientSessionManager::JoinRelayServer(std::string joinCode) {
    NetworkSearchEvent.Raise();
    try {
        co_await SignInIfNeeded();
        const auto joining = JoinRelayServerFromJoinCode(joinCode);
        const JoinRelayData allocation = co_await joining;
        Network().SetTransport(Services().CreateRelayTransport(allocation));
        Log::Info("Successfully joined Relay server.");
        SetClientConnectPayload(GetConnectionPayload());
    } catch (const std::exception&) {
        FinishConnecting(NetworkConnectType::None);
        throw;
    }
    FinishConnecting(NetworkConnectType::Client);
}

Task<JoinRelayData> ClientSessionManager::JoinRelayServerFromJoinCode(std::string joinCode) {
    const auto joining = Services().JoinAllocationAsync(joinCode);
    const JoinRelayData allocation = co_await joining;
    // Two hex digits for each byte keep the id unambiguous: 10 and 255 give "0aff".
    Log::Info("{0} AllocationId: {1}", Tag(), fmt::format("{0:02x}", fmt::join(allocation.AllocationIdBytes, "")));
    Log::Info("{0} Client ConnectionData: {1}", Tag(), FirstTwoBytes(allocation.ConnectionData));
    Log::Info("{0} Host ConnectionData: {1}", Tag(), FirstTwoBytes(allocation.HostConnectionData));
    co_return allocation;
}

Task<> ClientSessionManager::JoinMatchedPlayAsync(Ref<MatchPlayConfigData> matchPlayConfig) {
    NetworkSearchEvent.Raise();
    const auto searching = FindMatch(matchPlayConfig);
    const std::optional<MatchAssignment> server = co_await searching;
    if (!server) {
        FinishConnecting(NetworkConnectType::None);
        co_return;
    }

    DebugLog(fmt::format("Connecting to server, IP:{0} Port:{1}.", server->Ip, server->Port));
    UseDirectTransport(server->Ip, server->Port);
    Json payload = GetConnectionPayload();
    // Assigning an empty object drops any account data that the payload already held, so only the
    // player id and the match token are sent under this key.
    Json& account = payload[TarvoKey::AccountPayload] = Json::object();
    account[TarvoKey::PlayerId] = Services().PlayerId();
    account[TarvoKey::MatchToken] = ToJson(_matchToken);
    SetClientConnectPayload(payload);
    FinishConnecting(NetworkConnectType::Client);
}

// Creates a ticket and asks for its status until that is final. Exceptions from either step are
// logged and turned into an empty result, so the caller has a single failure case to handle.
Task<std::optional<MatchAssignment>> ClientSessionManager::FindMatch(Ref<MatchPlayConfigData> matchPlayConfig) {
    std::string ticketId;
    try {
        const auto creating = CreateMatchTicketTask(matchPlayConfig);
        ticketId = co_await creating;
    } catch (const std::exception& error) {
        DebugLog(fmt::format("Failed to create match ticket. Exception:{0}", error.what()));
        co_return std::nullopt;
    }
    DebugLog(fmt::format("TicketId:{0}", ticketId));

    std::optional<MatchAssignment> assignment;
    try {
        // An empty answer means no status yet and is polled again. The delay comes first, so
        // answers of nothing, InProgress and Found take three polls and at least three seconds.
        while (!assignment || !IsFinal(*assignment)) {
            co_await DelayRealtime(TicketPollInterval);
            const auto asking = GetStatusOfTicket(ticketId);
            assignment = co_await asking;
        }
    } catch (const std::exception& error) {
        DebugLog(fmt::format("Failed to get status of ticket. Exception:{0}", error.what()));
        co_return std::nullopt;
    }

    // Timeout and Failed end the loop as well, but only Found carries a server to connect to.
    if (assignment->Status == MatchAssignment::StatusType::Found)
        co_return assignment;
    DebugLogError("Failed to make match.");
    co_return std::nullopt;
}

// Throws at the call like AllocateRelayServerAndGetJoinCode; FindMatch catches it and returns no
// match.
Task<std::string> ClientSessionManager::CreateMatchTicketTask(Ref<MatchPlayConfigData>) {
    throw InvalidOperationException("This session cannot create a matchmaking ticket.");
}

Task<std::optional<MatchAssignment>> ClientSessionManager::GetStatusOfTicket(std::string ticketId) {
    return Services().GetTicketAsync(std::move(ticketId));
}

bool ClientSessionManager::IsFinal(const MatchAssignment& assignment) const {
    using enum MatchAssignment::StatusType;
    switch (assignment.Status) {
    case InProgress: DebugLog("Match Assignment searching..."); break;
    case Found: DebugLog("Match Assignment Found!."); break;
    case Timeout: DebugLog("Match Assignment timeout."); break;
    case Failed: DebugLog(fmt::format("Match Assignment Failed! Error:{0}", assignment.Message)); break;
    }
    // Final is whatever is not InProgress, so a status added to the enum would end the polling,
    // without a log line until it gets a case above.
    return assignment.Status != InProgress;
}

} // namespace pw
