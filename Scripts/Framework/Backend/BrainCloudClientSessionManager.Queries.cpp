/*
 * Fetches inventory, catalog, levels and server time, and runs the scripts that host a relay or
 * open a match ticket. The requests go through `Expect`, which throws on a failed call, so what
 * follows deals only with replies that succeeded but may lack a member or carry a script's
 * refusal. The two item lists share one paging loop.
 */
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"

#include "Scripts/Framework/Backend/BackendOnlineServices.h"

namespace pw {

namespace {

// The two raw literals join into one JSON text, which is sent as a string and not as a nested
// object.
constexpr const char* FirstPageContext = R"({"pagination":{"rowsPerPage":50,"pageNumber":1},"searchCriteria":{},)"
                                         R"("sortCriteria":{"createdAt":1,"updatedAt":-1}})";

} // namespace

Task<Json> BrainCloudClientSessionManager::GetUserItemInventory() {
    return GetAllPages("items/page", {{"includeDef", true}});
}

Task<Json> BrainCloudClientSessionManager::GetItemCatalog() {
    return GetAllPages("catalog/page", Json::object());
}

// Gathers the pages one after another into a single array. With 120 items at 50 to a page it makes
// three calls and returns after the last 20. If one call fails, the exception leaves the loop and
// the items gathered so far are dropped.
Task<Json> BrainCloudClientSessionManager::GetAllPages(std::string operation, Json request) {
    Json items = Json::array();
    request["context"] = FirstPageContext;
    while (true) {
        const auto call = Expect(BC->Call(operation, request));
        const BrainCloudResponse response = co_await call;
        const auto page = response.SelectToken<BCGetPageResponseData>(BrainCloudResponse::DataKey);
        std::ranges::for_each(page.Results.Items, [&](const Json& item) { items.push_back(item); });
        if (!page.Results.DoesHaveMorePagesAfter || !page.Context)
            co_return items;
        // The context of the page just read replaces the previous one, so the offset stays 1 in
        // each round.
        request["context"] = *page.Context;
        request["pageOffset"] = 1;
    }
}

Task<Json> BrainCloudClientSessionManager::GetXPLevelsMetadata() {
    const auto call = Expect(BC->Call("app/xpLevels"));
    const BrainCloudResponse response = co_await call;
    co_return response.SelectToken(BrainCloudResponse::DataKey);
}

Task<std::uint64_t> BrainCloudClientSessionManager::GetServerTime() {
    constexpr const char* caller = "GetServerTime";
    const auto call = Expect(BC->Call("app/time"), "Failed to get server time bux", caller);
    const BrainCloudResponse response = co_await call;
    // A missing or null time becomes 0 here, so it meets the same check as a reported 0 and
    // throws.
    const std::uint64_t time = response.TrySelectTokenFromData<std::uint64_t>("server_time").value_or(0);
    if (time == 0) {
        throw BrainCloudException("Response didn't include key 'server_time' and no error message was provided",
                                  response, caller);
    }
    co_return time;
}

Task<HostRelayData>
BrainCloudClientSessionManager::AllocateRelayServerAndGetJoinCode(int maxConnections,
                                                                  std::optional<std::string> region) {
    constexpr const char* caller = "AllocateRelayServerAndGetJoinCode";
    const Json request{
        {"accessToken", BC->SessionToken()}, {"maxConnections", maxConnections}, {"region", ToJson(region)}};
    const auto call = Expect(BC->RunScript("services/HostRelayServer", request), "Failed to host server ", caller);
    const BrainCloudResponse response = co_await call;
    // Checked first so that a missing allocation throws with the whole reply attached; a missing
    // join code throws `JsonException` from the selector instead.
    if (!response.TrySelectTokenFromResponse("allocation"))
        throw BrainCloudException("Response did not include 'allocation' token.", response, caller);
    co_return BackendOnlineServices::ReadHostRelayData(response.SelectTokenFromResponse("allocation"),
                                                       response.SelectTokenFromResponse<std::string>("joinCode"));
}

Task<std::string> BrainCloudClientSessionManager::CreateMatchTicketTask(Ref<MatchPlayConfigData>) {
    const auto call = Expect(BC->RunScript("services/CreateMatchmakingTicket", {{"accessToken", BC->SessionToken()}}));
    const BrainCloudResponse response = co_await call;
    Log::Info("{0} BC Response: {1}", Tag(), response.FullResponseString);
    Log::Info("{0} Parsed BC Response: {1}", Tag(), response.ToString());
    Log::Info("{0} Parsed BC ticket: {1}", Tag(), DumpJson(response.SelectTokenFromData(BCKey::Response)));
    // A script can refuse inside a call that succeeded, which `Expect` lets through, so its error
    // is looked up before the ticket id is read.
    if (const auto refusal = response.ScriptError())
        throw Exception(*refusal);
    co_return response.SelectTokenFromResponse<std::string>("ticketId");
}

} // namespace pw
