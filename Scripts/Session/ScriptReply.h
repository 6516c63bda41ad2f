#pragma once

#include "Scripts/Framework/Backend/BrainCloudResponse.h"

/// Reading what the backend's scripts answer. `caller` names the operation in a failure.
namespace pw::ScriptReply {

/// For a result that lacks `key`: the script's own reason if it gave one.
BrainCloudException Refusal(const BrainCloudResponse& response, const std::string& key, const std::string& caller);

template <class T>
T Require(const BrainCloudResponse& response, const std::string& key, const std::string& caller) {
    if (const auto value = response.TrySelectTokenFromResponse<T>(key))
        return *value;
    throw BrainCloudException("Response didn't include key '" + key + "'", response, caller);
}

/// Whether any of the "new_rewards" did.
bool PaidItems(const BrainCloudResponse& response);
bool DiscoveredParts(const BrainCloudResponse& response);

} // namespace pw::ScriptReply
