/*
 * Reads a script's reply for two things: why an expected result is absent, and whether one of its
 * rewards brought items or newly discovered parts.
 */
#include "Scripts/Session/ScriptReply.h"

namespace pw::ScriptReply {

namespace {

bool AnyRewardHas(const BrainCloudResponse& response, const char* key) {
    // A reply without "new_rewards" counts as no reward. Only the key's presence is tested, so a
    // reward whose "items" is an empty list still counts.
    const auto rewards = response.TrySelectTokenFromResponse<std::vector<Json>>("new_rewards");
    return rewards && std::ranges::any_of(*rewards, [&](const Json& reward) { return reward.contains(key); });
}

} // namespace

BrainCloudException Refusal(const BrainCloudResponse& response, const std::string& key, const std::string& caller) {
    if (const auto reason = response.ScriptError())
        return {"Response includes an error message: " + *reason, response, caller};
    return {"Response didn't include key '" + key + "' and no error message was provided", response, caller};
}

bool PaidItems(const BrainCloudResponse& response) {
    return AnyRewardHas(response, "items");
}

bool DiscoveredParts(const BrainCloudResponse& response) {
    return AnyRewardHas(response, "discovered_part_ids");
}

} // namespace pw::ScriptReply
