/*
 * Turns the backend's replies about relays and matchmaking into the session layer's own types.
 * Both calls made here pass through one helper that unwraps the "data" member or throws, so the
 * code after it sees only successful payloads. Hosting and joining share one allocation parser and
 * one transport factory, and each adds its own extra field after parsing.
 */
#include "Scripts/Framework/Backend/BackendOnlineServices.h"

#include "Platform/Net/RelayTransport.h"
#include "Scripts/Framework/Backend/BrainCloudResponse.h"

namespace pw {

namespace {

/// The address of a relay that is wherever its backend is.
constexpr std::string_view AnyAddress = "0.0.0.0";

Task<Json> DataOf(Task<BackendReply> call) {
    const BackendReply reply = co_await call;
    // The text is parsed before success is checked because the failure branch reads its message
    // from it too. A reply that is no JSON object therefore throws `JsonException` either way.
    const BrainCloudResponse response(reply.Text);
    if (!reply.IsSuccess())
        throw RequestFailedException(reply.ReasonCode,
                                     response.SelectToken<std::string>(BrainCloudException::StatusMessageKey));
    co_return response.SelectToken(BrainCloudResponse::DataKey);
}

Bytes DecodeBase64(const Json& text) {
    // `fromBase64` in its default mode skips characters outside the alphabet, so malformed text
    // gives different bytes and no error.
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(FromJson<std::string>(text)));
    return Bytes(bytes.begin(), bytes.end());
}

// The designated initializers need `RelayData` to declare these members in this order.
template <class RelayData>
RelayData ReadAllocation(const Json& allocation) {
    const Json& server = allocation.at("relayServer");
    return {.Ipv4address = FromJson<std::string>(server.at("ipV4")),
            .Port = FromJson<std::uint16_t>(server.at("port")),
            .AllocationIdBytes = DecodeBase64(allocation.at("allocationIdBytes")),
            .ConnectionData = DecodeBase64(allocation.at("connectionData")),
            .Key = DecodeBase64(allocation.at("key"))};
}

template <class RelayData>
std::shared_ptr<Transport> CreateTransport(const RelayData& allocation, const BackendClient& backend) {
    // The allocation keeps the address as reported; only the pass given to the transport has the
    // backend's host put in.
    const std::string address = allocation.Ipv4address == AnyAddress ? backend.ServerHost() : allocation.Ipv4address;
    return std::make_shared<RelayTransport>(
        RelayPass{address, allocation.Port, allocation.AllocationIdBytes, allocation.ConnectionData, allocation.Key});
}

} // namespace

HostRelayData BackendOnlineServices::ReadHostRelayData(const Json& allocation, std::string joinCode) {
    auto data = ReadAllocation<HostRelayData>(allocation);
    data.JoinCode = std::move(joinCode);
    return data;
}

Task<JoinRelayData> BackendOnlineServices::JoinAllocationAsync(std::string joinCode) {
    const auto call = DataOf(_backend->Call("relay/join", {{"joinCode", joinCode}}));
    const Json reply = co_await call;
    auto data = ReadAllocation<JoinRelayData>(reply.at("allocation"));
    data.HostConnectionData = DecodeBase64(reply.at("allocation").at("hostConnectionData"));
    co_return data;
}

std::shared_ptr<Transport> BackendOnlineServices::CreateRelayTransport(const HostRelayData& allocation) {
    return CreateTransport(allocation, *_backend);
}

std::shared_ptr<Transport> BackendOnlineServices::CreateRelayTransport(const JoinRelayData& allocation) {
    return CreateTransport(allocation, *_backend);
}

Task<std::optional<MatchAssignment>> BackendOnlineServices::GetTicketAsync(std::string ticketId) {
    using enum MatchAssignment::StatusType;
    const auto call = DataOf(_backend->Call("matchmaking/ticket", {{"ticketId", ticketId}}));
    const Json ticket = co_await call;
    const auto status = FromJson<std::string>(ticket.at("status"));
    if (status == "InProgress")
        co_return MatchAssignment{InProgress};
    // A status other than "InProgress" and "Timeout" ends as Failed, with its text as the message:
    // "Cancelled" gives Failed and "Cancelled".
    co_return MatchAssignment{.Status = status == "Timeout" ? Timeout : Failed, .Message = status};
}

} // namespace pw
