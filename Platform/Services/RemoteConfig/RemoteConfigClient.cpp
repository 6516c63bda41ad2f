/*
 * Fetches a map of texts from the backend and answers lookups from it, with the caller's default
 * for a key it lacks.
 */
#include "Platform/Services/RemoteConfig/RemoteConfigClient.h"

#include "Platform/Services/Backend/BackendClient.h"

namespace pw {

Task<> RemoteConfigClient::Fetch(Ref<BackendClient> backend) {
    const Task<BackendReply> call = backend->Call("app/remoteConfig");
    const BackendReply reply = co_await call;
    if (!reply.IsSuccess()) {
        Log::Warning("The remote configuration could not be fetched ({0}).", reply.ReasonCode);
        co_return;
    }
    try {
        // A missing field or a value that is not text throws before the assignment, so the old map
        // survives. A success replaces it whole, dropping keys the reply lacks.
        _values = ParseJson(reply.Text).at("data").at("values").get<decltype(_values)>();
    } catch (const std::exception& error) {
        Log::Warning("The remote configuration could not be read: {0}", error.what());
        co_return;
    }
    _hasBeenSet = true;
    RemoteConfigsUpdated.Raise();
}

std::string RemoteConfigClient::GetRemoteConfigForKey(const std::string& key, const std::string& defaultText) const {
    const auto value = _values.find(key);
    return value == _values.end() ? defaultText : value->second;
}

} // namespace pw
