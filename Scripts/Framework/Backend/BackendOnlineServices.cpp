#include "Scripts/Framework/Backend/BackendOnlineServices.h"

namespace pw {

namespace {

[[noreturn]] void Refuse(const std::string& service) {
    throw RequestFailedException(0, "The server has no " + service + ".");
}

} // namespace

Task<JoinRelayData> BackendOnlineServices::JoinAllocationAsync(std::string) {
    Refuse("relay");
}

std::shared_ptr<Transport> BackendOnlineServices::CreateRelayTransport(const HostRelayData&) {
    Refuse("relay");
}

std::shared_ptr<Transport> BackendOnlineServices::CreateRelayTransport(const JoinRelayData&) {
    Refuse("relay");
}

Task<std::optional<MatchAssignment>> BackendOnlineServices::GetTicketAsync(std::string) {
    Refuse("matchmaker");
}

} // namespace pw
